#pragma once

// BENCHMARK_MAIN() with an application object first, for benchmarks of code
// that needs one (QProcess, the equation parser).

#include "equation/RyFontSetup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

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

// Installs the program's fonts into the running application and runs the
// benchmarks the arguments select.
inline int ryRunBenchmarksWithFonts(int argc, char** argv)
{
    RyFontSetup::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// The benchmarks of code that typesets or paints: a GUI application (on the
// offscreen platform unless QT_QPA_PLATFORM names another) with the
// program's fonts installed.
inline int ryRunGuiBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return ryRunBenchmarksWithFonts(argc, argv);
}

#define RY_QT_GUI_BENCHMARK_MAIN()                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return ryRunGuiBenchmarks(argc, argv);                                                               \
    }

// The benchmarks of widgets: a widget application on the offscreen platform
// (unless QT_QPA_PLATFORM names another), with the program's fonts and a
// settings folder of its own whose only setting switches the update check
// off.
inline int ryRunWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    {
        QSettings program(settings.filePath(QStringLiteral("Malvor/Ry Graph 6.ini")), QSettings::IniFormat);
        program.setValue(QStringLiteral("Updates/CheckForUpdates"), false);
    }
    QApplication application(argc, argv);
    return ryRunBenchmarksWithFonts(argc, argv);
}

#define RY_QT_WIDGET_BENCHMARK_MAIN()                                                                        \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return ryRunWidgetBenchmarks(argc, argv);                                                            \
    }
