#!/usr/bin/env python3
"""Prints the game's saved state in a data folder, decoded with the keys the run was given, as the
game's next start finds it (a save a kill cut off after its journal counts as finished). It reads
only: the game may still be running and writing.

  SaveDump.py DATA_DIR NAME_KEY_HEX SAVE_KEY RECORD_KEY_HEX gems
      the saved gem count
  SaveDump.py DATA_DIR NAME_KEY_HEX SAVE_KEY RECORD_KEY_HEX record PICTURE
      the picture's puzzle record: "none", or its grid size, then the finished tiles in order
  SaveDump.py DATA_DIR NAME_KEY_HEX SAVE_KEY RECORD_KEY_HEX picture PICTURE
      the picture in the player's works: "finished", "started" or "none", then "unlocked"
      or "locked"
  SaveDump.py DATA_DIR NAME_KEY_HEX SAVE_KEY RECORD_KEY_HEX theme THEME
      the theme in the player's records: "unlocked" or "locked", then "liked" or "not-liked"
  SaveDump.py DATA_DIR NAME_KEY_HEX SAVE_KEY RECORD_KEY_HEX saves
      every player save, one JSON text a line
"""
import base64
import json
import pathlib
import sys

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def xor(data, key):
    return bytes(byte ^ key[i % len(key)] for i, byte in enumerate(data))


def player_saves(folder, name_key, save_key):
    """The JSON texts of the player saves: Base64 of the scrambled Base64 of AES-CBC."""
    key = save_key.encode()[:16].ljust(16, b"\0")
    for data in saved_files(folder, "*.pr"):
        inner = base64.b64decode(xor(base64.b64decode(data), name_key))
        decryptor = Cipher(algorithms.AES(key), modes.CBC(key)).decryptor()
        unpadder = padding.PKCS7(128).unpadder()
        plain = decryptor.update(inner) + decryptor.finalize()
        yield (unpadder.update(plain) + unpadder.finalize()).decode()


def gems(folder, name_key, save_key):
    for text in player_saves(folder, name_key, save_key):
        record = json.loads(text)
        if isinstance(record, dict) and "gem" in record and "hint" in record:
            return record["gem"]
    return None


def entry(records, key, picture):
    for record in records:
        for item in record.get(key, []) if isinstance(record, dict) else []:
            if item.get("picNameID") == picture:
                return item
    return None


def picture_state(folder, name_key, save_key, picture):
    records = [json.loads(text) for text in player_saves(folder, name_key, save_key)]
    work = entry(records, "myPictures", picture)
    state = entry(records, "myPictureStates", picture)
    played = "none" if work is None else ("finished" if work["isFinished"] else "started")
    return played + " " + ("unlocked" if state is not None and state["unlock"] else "locked")


def theme_state(folder, name_key, save_key, theme):
    player = [r for r in (json.loads(t) for t in player_saves(folder, name_key, save_key))
              if isinstance(r, dict) and "myFeatureStates" in r]
    states = [s for r in player for s in r["myFeatureStates"] if s.get("featureId") == theme]
    liked = any(theme in r.get("myFavouriteFeatures", []) for r in player)
    unlocked = bool(states) and bool(states[0].get("unlock"))
    return ("unlocked" if unlocked else "locked") + " " + ("liked" if liked else "not-liked")


def interrupted_commit(folder):
    """The steps of a commit whose journal is on disk, as the game's next start takes them: each
    path with the temporary it will hold, or None for a deletion."""
    try:
        steps = json.loads((folder / ".save-journal").read_text()).get("steps", [])
    except (OSError, ValueError):
        return {}
    return {pathlib.Path(step["path"]).absolute():
            None if step.get("delete") else pathlib.Path(step["from"]) for step in steps}


def read_either(source, target):
    """The source's bytes, or the target's once the game has renamed the source over it."""
    try:
        return source.read_bytes()
    except FileNotFoundError:
        return target.read_bytes()


def saved_files(folder, pattern):
    """The contents of the files matching the pattern, in path order, as the next start finds
    them."""
    files = {path.absolute(): path for path in folder.rglob(pattern)}
    for target, source in interrupted_commit(folder).items():
        if target.match(pattern):
            if source is None:
                files.pop(target, None)
            elif source.exists():
                files[target] = source
    return [read_either(files[target], target) for target in sorted(files)]


def record(folder, record_key, picture):
    files = saved_files(folder, picture + ".jg")
    if not files:
        return "none"
    data = json.loads(xor(files[0], record_key))
    return " ".join(str(value) for value in [data["mapSize"]] + data["finishedTiles"])


def main(argv):
    folder = pathlib.Path(argv[1])
    name_key, save_key, record_key = bytes.fromhex(argv[2]), argv[3], bytes.fromhex(argv[4])
    if argv[5] == "gems":
        print(gems(folder, name_key, save_key))
    elif argv[5] == "record":
        print(record(folder, record_key, argv[6]))
    elif argv[5] == "picture":
        print(picture_state(folder, name_key, save_key, argv[6]))
    elif argv[5] == "theme":
        print(theme_state(folder, name_key, save_key, argv[6]))
    else:
        for text in player_saves(folder, name_key, save_key):
            print(text)


if __name__ == "__main__":
    main(sys.argv)
