#pragma once

// BENCHMARK_MAIN() with an application object first, for benchmarks of code
// that needs one (QProcess, the equation parser).

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#define RY_QT_BENCHMARK_MAIN()                                                                               \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QCoreApplication application(argc, argv);                                                            \
        benchmark::Initialize(&argc, argv);                                                                  \
        if (benchmark::ReportUnrecognizedArguments(argc, argv))                                              \
            return 1;                                                                                        \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        return 0;                                                                                            \
    }
