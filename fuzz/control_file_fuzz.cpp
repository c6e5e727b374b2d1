// The control file "Control.qvx" as the program reads it at start: the debug switch and the search
// paths over any text. Nothing may crash or hang, and the Databank folder is always set.
#include "fuzz/FuzzFolder.h"
#include "shell/ControlFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kaw::fuzz::WriteFuzzFile("Control.qvx", data, size);
    kaw::shell::ReadControlFile();
    (void)kaw::shell::DatabankDataFolder();
    return 0;
}
