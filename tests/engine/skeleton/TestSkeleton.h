#pragma once

// A small skeleton: a root with an arm, a body slot with two skins, and three animations:
// "wave" (1 s: the arm turns 90 degrees, the body fades, an event "hit" at 0.5 s),
// "blink" (0.5 s: the body's attachment hidden from 0.25 s, an event "tick" at 0) and
// "jump" (2 s: the root rises 10, no keys past 1 s but a set duration).
inline constexpr const char* kTestSkeletonJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "ffffffff"}
  ],
  "skins": {
    "default": {"body": {"body": "sprites/body"}},
    "gold": {"body": {"body": "sprites/body_gold"}}
  },
  "events": {"hit": {}, "tick": {}},
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}},
      "slots": {"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]}},
      "events": [{"time": 0.5, "name": "hit", "int": 3}]
    },
    "blink": {
      "slots": {"body": {"attachment": [{"time": 0.25, "name": null}]}},
      "events": [{"time": 0, "name": "tick"}],
      "duration": 0.5
    },
    "jump": {
      "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 10}]}},
      "duration": 2
    }
  }
})";
