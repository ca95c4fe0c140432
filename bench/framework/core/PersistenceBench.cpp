#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/core/crypto/StringHelper.h"
#include "framework/core/persistence/BaseSaveData.h"
#include "framework/core/persistence/FileWriter.h"
#include "framework/core/persistence/SaveFile.h"
#include "framework/core/persistence/SerializeCenter.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace KavoFramWork;

struct BenchSaveData : BaseSaveData {
    std::vector<std::string> entries;
    KAVO_SAVE_RECORD(BenchSaveData, BaseSaveData, entries)
};

// A record whose JSON is about 100 KB.
BenchSaveData HundredKilobyteRecord() {
    BenchSaveData record;
    for (int i = 0; record.ToJsonText().size() < 100 * 1024; ++i) {
        record.entries.push_back("picture_" + std::to_string(i) +
                                 "_progress_0.75_finished_false_ts_1700000000");
    }
    return record;
}

struct Run {
    TestSupport::TempFolder folder;
    std::unique_ptr<Engine::Runtime> runtime;
    Run() {
        Engine::Settings settings;
        settings.Set("data-dir", folder.Path().string());
        runtime = std::make_unique<Engine::Runtime>(settings);
    }
};

void BM_SaveRecord100KB(benchmark::State& state) {
    Run run;
    BenchSaveData record = HundredKilobyteRecord();
    std::string path = SaveFile::GetPlayerSavePath(StringHelper::Encrypt("BenchData"));
    int i = 0;
    for (auto _ : state) {
        record.recordDataVersion = ++i;  // new content each time, so nothing is skipped
        benchmark::DoNotOptimize(SaveFile::WriteRecordText(path, record.ToJsonText()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.ToJsonText().size()));
}
BENCHMARK(BM_SaveRecord100KB)->Unit(benchmark::kMillisecond);

void BM_LoadRecord100KB(benchmark::State& state) {
    Run run;
    BenchSaveData record = HundredKilobyteRecord();
    std::string path = SaveFile::GetPlayerSavePath(StringHelper::Encrypt("BenchData"));
    SaveFile::WriteRecordText(path, record.ToJsonText());
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::ReadRecord<BenchSaveData>(path));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(record.ToJsonText().size()));
}
BENCHMARK(BM_LoadRecord100KB)->Unit(benchmark::kMillisecond);

// A snapshot of the 100 KB record and back: what the backup thread does per object.
void BM_SnapshotRoundTrip100KB(benchmark::State& state) {
    BenchSaveData record = HundredKilobyteRecord();
    for (auto _ : state) {
        std::optional<Bytes> bytes = SerializeCenter::SerializeObject(&record);
        benchmark::DoNotOptimize(SerializeCenter::DeSerializeObject<BenchSaveData>(*bytes));
    }
}
BENCHMARK(BM_SnapshotRoundTrip100KB)->Unit(benchmark::kMillisecond);

// One frame of the file writer with 50 queued writes: the frame writes one of them, and one is
// queued after it so that the queue stays at 50 (each write is synced to disk, so refilling the
// whole queue per iteration would make the untimed part dwarf the timed one).
void BM_FileWriterFrameWith50Queued(benchmark::State& state) {
    Run run;
    FileWriter* writer = FileWriter::Instance();
    Bytes icon(16 * 1024, 7);
    int serial = 0;
    auto queueOne = [&] {
        icon[0] = static_cast<std::uint8_t>(serial);
        writer->WriteFile(run.folder / ("icons/" + std::to_string(serial++ % 200) + ".png"), icon, false, {});
    };
    for (int i = 0; i < 50; ++i) {
        queueOne();
    }
    for (auto _ : state) {
        run.runtime->Step();
        state.PauseTiming();
        queueOne();
        state.ResumeTiming();
    }
    writer->FlushWriteProcess(false);
}
BENCHMARK(BM_FileWriterFrameWith50Queued)->Unit(benchmark::kMicrosecond);

}  // namespace
