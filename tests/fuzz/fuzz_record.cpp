// Feeds the .pr reading chain (unscramble, decrypt, parse into a record with a field of every
// kind) with arbitrary files, its last step with arbitrary record texts, the whole chain with
// record texts of arbitrary numbers, and writes records of arbitrary values through the writing
// chain. Every record read or made must be written so that it reads back equal.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "framework/core/crypto/StringEncrypt.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/JsonHelper.h"
#include "framework/core/persistence/MultipleInt.h"
#include "framework/core/persistence/SaveFile.h"

namespace {

using namespace KavoFramWork;

enum class Kind { Plain, Colour };

struct Part {
    float ratio = 0.5f;
    int level = 1;
    KAVO_JSON_RECORD(Part, ratio, level)
};

struct FuzzSaveData : BaseSaveData {
    int gems = 30;
    std::int64_t total = 0;
    unsigned count = 0;
    bool flag = false;
    float speed = 1.5f;
    double ratio = 0.25;
    Kind kind = Kind::Plain;
    std::string name = "player";
    std::vector<int> levels;
    std::vector<float> marks;
    std::map<std::string, int> scores;
    std::map<int, float> times;  // written as [key, value] pairs
    Part part;
    std::vector<Part> parts;
    MultipleInt actions;
    KAVO_SAVE_RECORD(FuzzSaveData, BaseSaveData, gems, total, count, flag, speed, ratio, kind, name, levels,
                     marks, scores, times, part, parts, actions)
};

// The file text of a record, as the save pipeline writes it.
std::string WriteFile(const FuzzSaveData& record) {
    return StringHelper::Encrypt(StringEncrypt::Encrypt(record.ToJsonText(), SaveFile::kDefaultKey));
}

// The record of a file text, as the save pipeline reads it; null for none or a damaged file.
std::unique_ptr<FuzzSaveData> ReadFile(const std::string& file) {
    std::optional<std::string> encrypted = StringHelper::Decrypt(file);
    if (!encrypted || encrypted->empty()) {
        return nullptr;
    }
    std::optional<std::string> json = StringEncrypt::Decrypt(*encrypted, SaveFile::kDefaultKey);
    if (!json || json->empty()) {
        return nullptr;
    }
    return JsonHelper::ToObject<FuzzSaveData>(*json);
}

void CheckRoundTrip(const FuzzSaveData& record) {
    const std::string written = record.ToJsonText();
    std::unique_ptr<FuzzSaveData> read = ReadFile(WriteFile(record));
    if (!read || read->ToJsonText() != written) {
        std::abort();  // a written record that does not read back equal
    }
}

float AnyFloat(FuzzedDataProvider& input) {
    return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
}

// A map key of ASCII only: other text is written with replacement characters, which would
// reorder the map read back.
std::string AnyKey(FuzzedDataProvider& input) {
    std::string key = input.ConsumeRandomLengthString(8);
    for (char& c : key) {
        c = static_cast<char>(c & 0x7f);
    }
    return key;
}

Part AnyPart(FuzzedDataProvider& input) {
    return Part{AnyFloat(input), input.ConsumeIntegral<int>()};
}

// A record of arbitrary values: any bit pattern for the floats (infinities and NaNs included).
FuzzSaveData AnyRecord(FuzzedDataProvider& input) {
    FuzzSaveData record;
    record.recordDataVersion = input.ConsumeIntegral<int>();
    record.gems = input.ConsumeIntegral<int>();
    record.total = input.ConsumeIntegral<std::int64_t>();
    record.count = input.ConsumeIntegral<unsigned>();
    record.flag = input.ConsumeBool();
    record.speed = AnyFloat(input);
    record.ratio = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    record.kind = static_cast<Kind>(input.ConsumeIntegral<int>());
    record.name = input.ConsumeRandomLengthString(64);
    for (int i = input.ConsumeIntegralInRange(0, 4); i > 0; --i) {
        record.levels.push_back(input.ConsumeIntegral<int>());
        record.marks.push_back(AnyFloat(input));
        record.scores[AnyKey(input)] = input.ConsumeIntegral<int>();
        record.times[input.ConsumeIntegral<int>()] = AnyFloat(input);
        record.parts.push_back(AnyPart(input));
    }
    record.part = AnyPart(input);
    record.actions = MultipleInt(input.ConsumeIntegral<std::uint64_t>());
    return record;
}

// A JSON value where a number belongs: null, any integer or any finite float.
JsonData AnyNumber(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return nullptr;
        case 1:
            return input.ConsumeIntegral<std::int64_t>();
        case 2:
            return input.ConsumeIntegral<std::uint64_t>();
        default: {
            double number = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
            return std::isfinite(number) ? JsonData(number) : JsonData(0.0);
        }
    }
}

JsonData AnyNumbers(FuzzedDataProvider& input) {
    JsonData list = JsonData::array();
    for (int i = input.ConsumeIntegralInRange(0, 3); i > 0; --i) {
        list.push_back(AnyNumber(input));
    }
    return list;
}

JsonData AnyPartText(FuzzedDataProvider& input) {
    return {{"ratio", AnyNumber(input)}, {"level", AnyNumber(input)}};
}

// A record text whose numbers are arbitrary (out of their field's range and null included);
// each field is left out at random.
std::string AnyRecordText(FuzzedDataProvider& input) {
    const std::pair<const char*, std::function<JsonData()>> fields[] = {
        {"recordDataVersion", [&] { return AnyNumber(input); }},
        {"gems", [&] { return AnyNumber(input); }},
        {"total", [&] { return AnyNumber(input); }},
        {"count", [&] { return AnyNumber(input); }},
        {"flag", [&] { return JsonData(input.ConsumeBool()); }},
        {"speed", [&] { return AnyNumber(input); }},
        {"ratio", [&] { return AnyNumber(input); }},
        {"kind", [&] { return AnyNumber(input); }},
        {"name", [&] { return JsonData(AnyKey(input)); }},
        {"levels", [&] { return AnyNumbers(input); }},
        {"marks", [&] { return AnyNumbers(input); }},
        {"scores",
         [&] {
             return JsonData{{AnyKey(input), AnyNumber(input)}};
         }},
        {"times",
         [&] {
             return JsonData::array({JsonData::array({AnyNumber(input), AnyNumber(input)})});
         }},
        {"part", [&] { return AnyPartText(input); }},
        {"parts", [&] { return JsonData::array({AnyPartText(input)}); }},
        {"actions",
         [&] {
             return JsonData{{"MultipleIntValue", AnyNumber(input)}};
         }},
    };
    JsonData record = JsonData::object();
    for (const auto& [name, value] : fields) {
        if (input.ConsumeBool()) {
            record[name] = value();
        }
    }
    return record.dump();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::unique_ptr<FuzzSaveData> read;
    FuzzedDataProvider input(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0:  // a file as found on disk
            read = ReadFile(rest);
            break;
        case 1:  // a record text, as the file's decrypted content
            read = JsonHelper::ToObject<FuzzSaveData>(rest);
            break;
        case 2:  // a file of a record text with arbitrary numbers
            read = ReadFile(
                StringHelper::Encrypt(StringEncrypt::Encrypt(AnyRecordText(input), SaveFile::kDefaultKey)));
            break;
        default:
            CheckRoundTrip(AnyRecord(input));
            return 0;
    }
    if (read) {
        CheckRoundTrip(*read);
    }
    return 0;
}
