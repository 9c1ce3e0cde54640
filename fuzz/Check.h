// What a fuzz target does when a property fails: says which, then aborts, so libFuzzer keeps
// the input that broke it.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void FailCheck(const char *property, const QString &detail = QString())
{
    std::fprintf(stderr, "Property failed: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FailCheck(#condition, detail);                                                         \
    } while (false)
