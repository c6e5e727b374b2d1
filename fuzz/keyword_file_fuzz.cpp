// The keyword reader over any text: section searches from the start and from the middle, exact and
// partial, reading sections and looking names up, and the named whole-number line.
#include "shell/KeywordFile.h"
#include "fuzz/FuzzCheck.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::shell;
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);

    // The first line names the section searched for, so the fuzzer can match it.
    QString first;
    ReadTextLine(file, first);
    for (const QString& name : {first, QStringLiteral("[SEARCH PATHS]"), QStringLiteral("[Fluid List]")}) {
        for (bool partial : {false, true}) {
            file.seek(qint64(size / 2));
            int status = -1;
            FindSection(file, name, status, partial);
            FUZZ_CHECK(status >= kSectionFound && status <= kSectionNameEmpty);
            file.seek(0);
            int32_t count = -1;
            ReadSection(file, name, count, partial);
            FUZZ_CHECK(count >= 0 && count < KeywordNames().size() && KeywordNames().size() == KeywordValues().size());
            for (int32_t i = 1; i <= count; ++i) {
                int32_t index = 0;
                QString value, message;
                GetVariableValue(KeywordNames()[i], index, value, message);
                FUZZ_CHECK(index >= 1 && index <= count);  // a name read is found again
            }
        }
    }
    file.seek(0);
    int16_t value = 0;
    int status = -1;
    while (!file.atEnd()) {
        ReadNamedIntegerLine(file, QStringLiteral("Number"), value, status);
        FUZZ_CHECK(status == 0 || status == 1);
    }
    return 0;
}
