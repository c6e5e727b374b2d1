#include "pipesizing/FluidDialogRules.h"

#include "shell/Numbers.h"
#include "shell/TextHelpers.h"

#include <algorithm>
#include <cmath>

namespace kaw::pipesizing {

QString BuildFluidKey(int kind, int number) {
    switch (kind) {
    case kPureFluidKey: return QStringLiteral("PXXXXX");
    case kMixtureKey: return QStringLiteral("MP%1").arg(number, 4, 10, QLatin1Char('0'));
    case kComponentKey: return QStringLiteral("MC%1").arg(number, 4, 10, QLatin1Char('0'));
    default: return {};
    }
}

QString CompoundKey(int compoundNumber) { return BuildFluidKey(kPureFluidKey) + QString::number(compoundNumber); }

QString ComponentKey(int mixtureNumber, int compoundNumber) {
    return BuildFluidKey(kComponentKey, mixtureNumber) + QString::number(compoundNumber);
}

// ---------------------------------------------------------------------------------------------

int ProjectAliasTable::Find(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void ProjectAliasTable::AddNewAlias(const QString& name) {
    if (names_.size() >= 32767) return;  // the table's count is a 16-bit number
    names_ << name;
    aliases_ << name;
}

QString ProjectAliasTable::LookUp(const QString& name) const {
    const int i = Find(name);
    return i < 0 ? name : aliases_[i];
}

void ProjectAliasTable::Set(const QString& name, const QString& alias) {
    const int i = Find(shell::TextBeforeParenthesis(name));
    if (i >= 0 && !alias.isEmpty()) aliases_[i] = alias;
}

void ProjectAliasTable::Remove(const QString& name) {
    const int i = Find(name);
    if (i < 0) return;
    names_[i] = names_.back();
    aliases_[i] = aliases_.back();
    names_.removeLast();
    aliases_.removeLast();
}

// ---------------------------------------------------------------------------------------------

QString DatabaseValueText(float value) {
    if (value < 0.001f || value >= 10000.0f) return shell::FormatByPicture(value, QStringLiteral("0.0000e+00"));
    // Calculate reads this text back, so it keeps five significant digits at every magnitude: five
    // decimals from 0.1 up, one more for each decade below (water at 20 C, 0.0010016 kg/m-s).
    const int decade = static_cast<int>(std::floor(std::log10(value)));
    const int decimals = std::max(5, 4 - decade);
    return shell::FormatByPicture(value, QStringLiteral("###0.0") + QString(decimals - 1, QLatin1Char('#')));
}

QString TemperatureRangeCaption(float lowerF, float upperF, bool zeroSmallLower) {
    const QString picture = QStringLiteral("#####.##");
    const QString lower = zeroSmallLower && std::fabs(lowerF) <= 0.01f ? QStringLiteral("0")
                                                                       : shell::FormatByPicture(lowerF, picture).trimmed();
    return QStringLiteral("Range: ") + lower + QStringLiteral(" to ") + shell::FormatByPicture(upperF, picture).trimmed() +
           QStringLiteral(" deg. F");
}

QString FractionPercentText(float fraction) { return shell::SingleToText(static_cast<float>(fraction * 100.0f)); }

QString ComponentNodeText(const QString& name, float fraction) {
    return name + QStringLiteral(" (") + FractionPercentText(fraction) + QStringLiteral("%)");
}

QString MixtureNodeText(const QString& name) { return name + QStringLiteral(" (mixture)"); }

QString NextNewMixtureName(const std::function<bool(const QString&)>& taken) {
    for (int n = 1; n <= 32767; ++n) {
        const QString name = QStringLiteral("New Mixture ") + QString::number(n);
        if (!taken(name)) return name;
    }
    return QStringLiteral("New Mixture");
}

// ---------------------------------------------------------------------------------------------

float TotalFraction(const std::vector<float>& percents) {
    float total = 0;
    for (float p : percents) total = static_cast<float>(total + p);
    return total;
}

bool FractionsComplete(const std::vector<float>& percents) {
    for (float p : percents)
        if (p < 0.0f) return false;
    return std::fabs(TotalFraction(percents) - 100.0f) < 0.001f;
}

std::vector<float> RatioFractionsTo100(const std::vector<float>& percents) {
    std::vector<float> out = percents;
    const float total = TotalFraction(percents);
    if (total > 0.0f) {
        for (float& p : out) p = static_cast<float>(static_cast<float>(p * 100.0f) / total);
        return out;
    }
    if (out.empty()) return out;
    const double share = 1.0 / static_cast<double>(out.size());
    const double readBack = QString::number(share, 'g', 15).toDouble();
    const float percent = static_cast<float>(readBack * 100.0);
    for (float& p : out) p = percent;
    return out;
}

std::optional<float> RemainderFraction(const std::vector<float>& percents, int row) {
    float others = 0;
    for (int i = 0; i < static_cast<int>(percents.size()); ++i)
        if (i != row) others = static_cast<float>(others + percents[i]);
    const float r = static_cast<float>(100.0f - others);
    if (r < 0.0f) return std::nullopt;
    return r;
}

// ---------------------------------------------------------------------------------------------

QString DatabankVersionMessage(const QString& programTitle, const QString& required, const QString& installed) {
    const QString crlf = QStringLiteral("\r\n");
    QString text = programTitle + QStringLiteral(" cannot work with the version of Databank currently installed.") + crlf +
                   crlf + QStringLiteral("Required version: ") + required + crlf + QStringLiteral("Installed version: ") +
                   installed + crlf + crlf;
    if (installed.compare(required, Qt::CaseInsensitive) > 0)
        text += QStringLiteral("Please install an updated version of ") + programTitle + QStringLiteral(".");
    else
        text += QStringLiteral("Please install an updated version of Databank.");
    return text;
}

fluids::SystemDataRecord DeepCopySystemData(const fluids::SystemDataRecord& record) {
    fluids::SystemDataRecord copy = record;
    for (auto& fluid : copy.Fluids) {
        if (!fluid) continue;
        auto own = std::make_shared<fluids::CFluid>(*fluid);
        for (int k = 1; k <= own->CPNumFluidsInMixture(); ++k)
            if (const auto item = own->CPMixture(k)) own->SetCPMixture(k, std::make_shared<fluids::CCPMixture>(*item));
        fluid = std::move(own);
    }
    if (copy.ViscosityModel) copy.ViscosityModel = std::make_shared<fluids::CViscosityModel>(*copy.ViscosityModel);
    return copy;
}

}  // namespace kaw::pipesizing
