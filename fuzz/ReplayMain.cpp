// The plain driver of a fuzz target, for the normal build: runs the target's
// seeds once each, or the inputs in the files given (to replay what a fuzzer
// run found, without clang), or writes the seeds as files for a fuzzer run.
// The seeds are those the target writes and the files kept in the source
// folder fuzz/seeds/<target>/ (RY_FUZZ_KEPT_SEEDS), inputs that once showed
// a fault.
//
//   <target>_replay                     every seed once
//   <target>_replay FILE...             each file once
//   <target>_replay --write-seeds DIR   the seeds as DIR/seed-NNN

#include "FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace
{

void run(const QByteArray& input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
}

bool runFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    // Named first, so that a check that aborts shows which input it was.
    std::fprintf(stderr, "%s\n", qPrintable(QFileInfo(path).fileName()));
    run(file.readAll());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot make the folder %s\n", argv[2]);
            return 1;
        }
        const QVector<QByteArray> seeds = ryFuzzSeeds();
        for (int i = 0; i < seeds.size(); ++i) {
            QFile file(QDir(folder).filePath(QStringLiteral("seed-%1").arg(i, 3, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(seeds[i]) != seeds[i].size()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
        }
        std::printf("%d seeds written to %s\n", int(seeds.size()), argv[2]);
        return 0;
    }
    if (argc > 1) {
        for (int i = 1; i < argc; ++i)
            if (!runFile(QString::fromLocal8Bit(argv[i])))
                return 1;
        std::printf("%d inputs replayed\n", argc - 1);
        return 0;
    }
    const QVector<QByteArray> seeds = ryFuzzSeeds();
    for (const QByteArray& seed : seeds)
        run(seed);
    const QDir kept(QStringLiteral(RY_FUZZ_KEPT_SEEDS));
    const QStringList files = kept.entryList(QDir::Files, QDir::Name);
    for (const QString& name : files)
        if (!runFile(kept.filePath(name)))
            return 1;
    std::printf("%d seeds and %d kept inputs replayed\n", int(seeds.size()), int(files.size()));
    return 0;
}
