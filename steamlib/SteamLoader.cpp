#include "steamlib/SteamLoader.h"

#include "platform/Folders.h"
#include "core/RunTimeError.h"
#include "steamlib/hydrovap32.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

#include <string>

namespace kaw::steam {

namespace {

struct Binding {
    void* handle = nullptr;
    HydrovapFunction hydrovap = nullptr;
    StmpropFunction stmprop = nullptr;
};
Binding gBinding;

// Error number of the classic run-time library for a library that cannot be found.
constexpr int kFileNotFound = 53;

[[noreturn]] void Fail(const QString& message) { throw RunTimeError(kFileNotFound, message.toStdString()); }

}  // namespace

QString SteamLibraryPath() { return QDir(platform::ProgramFolder()).filePath(kSteamLibraryFileName); }

void EnsureSteamLibrary() {
    if (gBinding.hydrovap && gBinding.stmprop) return;
    const QString path = SteamLibraryPath();
    if (!QFileInfo::exists(path))
        Fail(QString("File not found: %1 (the steam property library is missing)").arg(QDir::toNativeSeparators(path)));
    // An absolute path: the dynamic linker's search path plays no part.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        Fail(QString("The steam property library %1 could not be loaded: %2")
                 .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(why ? why : "unknown error")));
    }
    auto hydrovap = reinterpret_cast<HydrovapFunction>(dlsym(handle, "HYDROVAP"));
    auto stmprop = reinterpret_cast<StmpropFunction>(dlsym(handle, "STMPROP"));
    if (!hydrovap || !stmprop) {
        dlclose(handle);
        Fail(QString("The steam property library %1 does not export %2")
                 .arg(QDir::toNativeSeparators(path), QString(!hydrovap ? "HYDROVAP" : "STMPROP")));
    }
    gBinding = Binding{handle, hydrovap, stmprop};
}

void ResetSteamLibraryForTesting() { gBinding = Binding{}; }

double SteamProperty(int16_t& code1, int16_t& code2, int16_t outCode, double value1, double value2) {
    EnsureSteamLibrary();
    return gBinding.hydrovap(&code1, &code2, &outCode, &value1, &value2);
}

int16_t SteamStateProperties(int16_t mode, int16_t extra, SteamStateSI& s) {
    EnsureSteamLibrary();
    int16_t status = 0;
    gBinding.stmprop(&mode, &extra, &s.pres, &s.temp, &s.enth, &s.rho, &s.entr, &s.intEnergy, &s.quality, &s.gibbs,
                     &s.cp, &s.cv, &s.soundSpeed, &s.conductivity, &s.viscosity, &s.liqEnth, &s.liqRho, &s.liqEntr,
                     &s.liqIntEnergy, &s.liqCp, &s.liqCv, &s.liqSoundSpeed, &s.liqConductivity, &s.liqViscosity,
                     &status);
    return status;
}

}  // namespace kaw::steam
