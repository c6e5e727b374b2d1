// The number readers over any text: typed input (locale form) and data-file fields (".") under
// both decimal separators, with and without cutting at a comma. Nothing may crash or hang, and a
// reported success never gives a value that is not finite.
#include "shell/Global.h"
#include "shell/Numbers.h"
#include "fuzz/FuzzCheck.h"

#include <QString>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kaw::shell;
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const char* separators[][2] = {{".", ","}, {",", "."}};
    for (const auto& sep : separators) {
        GLOBAL.DecimalSeparator = QString::fromLatin1(sep[0]);
        GLOBAL.ThousandsSeparator = QString::fromLatin1(sep[1]);
        for (int flags = 0; flags < 4; ++flags) {
            bool failed = false;
            const float f = TextToSingle(text, flags & 1, flags & 2, &failed);
            FUZZ_CHECK(failed || std::isfinite(f));
            const double d = TextToDouble(text, flags & 1, flags & 2, &failed);
            FUZZ_CHECK(failed || std::isfinite(d));
            TextToInteger(text, flags & 2, &failed);
        }
        IsLocaleNumber(text);
        ParseLeadingNumber(text);
    }
    return 0;
}
