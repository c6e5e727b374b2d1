#include "DatabankFixture.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <cstring>

namespace kaw::compound::testing {

Table11 Linear(float first, float last) {
    Table11 t{};
    for (int k = 0; k < 11; ++k) t[static_cast<size_t>(k)] = first + (last - first) * static_cast<float>(k) / 10.0f;
    return t;
}

Table11 Constant(float value) {
    Table11 t{};
    t.fill(value);
    return t;
}

namespace {

void PutSingle(QByteArray& b, int record, float v) {
    const qsizetype need = static_cast<qsizetype>(record) * 4;
    if (b.size() < need) b.append(QByteArray(need - b.size(), '\0'));
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) b[(record - 1) * 4 + i] = static_cast<char>((bits >> (8 * i)) & 0xff);
}

void PutInteger(QByteArray& b, int record, int16_t v) {
    const qsizetype need = static_cast<qsizetype>(record) * 2;
    if (b.size() < need) b.append(QByteArray(need - b.size(), '\0'));
    const auto u = static_cast<uint16_t>(v);
    b[(record - 1) * 2] = static_cast<char>(u & 0xff);
    b[(record - 1) * 2 + 1] = static_cast<char>(u >> 8);
}

void PutText(QByteArray& b, int record, const QString& text) {
    const qsizetype need = static_cast<qsizetype>(record) * 40;
    if (b.size() < need) b.append(QByteArray(need - b.size(), ' '));
    QByteArray t = text.toLatin1().left(40);
    t.append(QByteArray(40 - t.size(), ' '));
    b.replace((record - 1) * 40, 40, t);
}

void Save(const QString& folder, const QString& name, const QByteArray& bytes) {
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write fixture file");
    f.write(bytes);
}

QString Numbers(const float* v, int n) {
    QStringList s;
    for (int i = 0; i < n; ++i) s << QString::number(static_cast<double>(v[i]), 'g', 9);
    return s.join(", ");
}

}  // namespace

DatabankFixture::DatabankFixture() {
    for (int i = 0; i < 50; ++i) reducedTemperatures[static_cast<size_t>(i)] = 0.3f + 0.05f * static_cast<float>(i);
    for (int j = 0; j < 35; ++j) reducedPressures[static_cast<size_t>(j)] = 0.01f + 0.2f * static_cast<float>(j);
    generalized = [](int stem, int fluid, float, float pr) {
        switch (stem) {
            case 0: return kVZ[fluid];
            case 1: return kLV[fluid];
            case 2: return kLDH[fluid];
            case 3: return kLDS[fluid] + std::log(pr);  // a liquid's entropy departure grows as ln Pr
            case 4: return kVDH[fluid];
            case 5: return kVDS[fluid];
            case 6: return kVDCP[fluid];
            default: return 0.0f;
        }
    };
    compounds.push_back(FixtureCompound{});
}

void DatabankFixture::WriteRaw(const QString& name, const QByteArray& bytes) const { Save(Folder(), name, bytes); }

void DatabankFixture::Write() const {
    const QString folder = Folder();
    QByteArray cp0, cp1, cp18, zero, cp21;
    const char* tableFiles[] = {"CP2.DTR", "CP3.DTR", "CP4.DTR", "CP5.DTR", "CP7.DTR", "CP8A.DTR",
                                "CP8B.DTR", "CP8C.DTR", "CP9.DTR", "CP10.DTR", "CP30.DTR", "CP31.DTR"};
    QByteArray tables[12];
    for (const FixtureCompound& c : compounds) {
        const int n = c.number;
        const int16_t flags[6] = {c.compoundClass, c.polarityClass, c.polarFlag, c.record4, c.present, 0};
        for (int k = 0; k < 6; ++k) PutInteger(cp0, (n - 1) * 6 + k + 1, flags[k]);
        const float constants[13] = {c.molecularWeight, c.minTemp, c.maxTemp, 0, 0, c.criticalTemp, c.criticalPressure,
                                     c.criticalVolume, 0, 0, 0, 0, 0};
        for (int k = 0; k < 13; ++k) PutSingle(cp1, (n - 1) * 13 + k + 1, constants[k]);
        const Table11* t[12] = {&c.liquidDensity, &c.liquidHeatCapacity, &c.liquidConductivity, &c.liquidViscosity,
                                &c.vapourPressure, &c.idealGasHeatCapacity, &c.idealGasEnthalpy, &c.idealGasEntropy,
                                &c.liquidEnthalpy, &c.liquidEntropy, &c.gasViscosity, &c.gasConductivity};
        for (int f = 0; f < 12; ++f)
            for (int k = 0; k < 11; ++k) PutSingle(tables[f], (n - 1) * 11 + k + 1, (*t[f])[static_cast<size_t>(k)]);
        for (int k = 0; k < 6; ++k) PutSingle(zero, (n - 1) * 6 + k + 1, c.zero[static_cast<size_t>(k)]);
        if (n > 1000)
            for (int k = 0; k < 20; ++k) PutSingle(cp21, (n - 1001) * 20 + k + 1, c.criticalSets[static_cast<size_t>(k)]);
        const QString texts[5] = {c.formula, c.name, c.synonym1, c.synonym2, c.structure};
        for (int k = 0; k < 5; ++k) PutText(cp18, (n - 1) * 5 + k + 1, texts[k]);
    }
    Save(folder, "CP0.DTR", cp0);
    Save(folder, "CP1.DTR", cp1);
    Save(folder, "CP18.DTR", cp18);
    Save(folder, "ZERO.DTR", zero);
    Save(folder, "CP21.DTR", cp21);
    for (int f = 0; f < 12; ++f) Save(folder, tableFiles[f], tables[f]);

    const char* stems[] = {"VZ", "LV", "LDH", "LDS", "VDH", "VDS", "VDCP", "VDCV"};
    for (int s = 0; s < 8; ++s)
        for (int fluid = 1; fluid <= 3; ++fluid) {
            QByteArray b;
            for (int i = 1; i <= 50; ++i)
                for (int j = 1; j <= 35; ++j)
                    PutSingle(b, (i - 1) * 35 + j,
                              generalized(s, fluid, reducedTemperatures[static_cast<size_t>(i - 1)],
                                          reducedPressures[static_cast<size_t>(j - 1)]));
            Save(folder, QStringLiteral("%1%2.DTR").arg(stems[s]).arg(fluid), b);
        }

    // "CPUC.DTR" with the published constants that the formulas use; unused groups are zeros.
    const float zeros[70] = {};
    const float seven[7] = {647.096f, 0, 22.064e6f, 0, 0, 0, 647.096f};
    const float waterVp[8] = {};
    const float lk[8] = {5.92714f, -6.09648f, -1.28862f, 0.169347f, 15.2518f, -15.6875f, -13.4721f, 0.43577f};
    const float lucasA[5] = {0.9991f, -4.674e-4f, 1.0523f, -0.03877f, -1.0513f};
    const float lucasD[5] = {0.3257f, 1.0039f, 2.573f, 0.2906f, -0.2086f};
    const float lucasC[8] = {-0.07921f, 2.1616f, -13.4040f, 44.1706f, -84.8291f, 96.1209f, -59.8127f, 15.6719f};
    const float gas[22] = {0, 0.018f, 0.807f, -0.357f, -0.449f, 0.340f, -4.058f, 0.618f, 1.245e-3f, 5.1726f, -0.3286f,
                           1.6553f, 1.2723f, 0.4489f, 3.0578f, -37.7332f, 1.7368f, 2.2310f, -7.6351f, 0.9425f, -0.1853f,
                           0.4489f};
    QString t;
    t += "Fixture constants\r\n" + Numbers(zeros, 24) + "\r\n";
    t += "Water\r\n" + Numbers(seven, 7) + "\r\n";
    t += "Unused 8\r\n" + Numbers(zeros, 8) + "\r\n";
    t += "Unused 70\r\n" + Numbers(zeros, 70) + "\r\n";
    t += "Water vapour pressure\r\n" + Numbers(waterVp, 8) + "\r\n";
    t += "Reduced temperatures\r\n" + Numbers(reducedTemperatures.data(), 50) + "\r\n";
    t += "Reduced pressures\r\n" + Numbers(reducedPressures.data(), 35) + "\r\n";
    t += "Unused 22\r\n" + Numbers(zeros, 22) + "\r\n";
    for (int k = 0; k < 3; ++k) t += QStringLiteral("Pairs %1\r\n").arg(k) + Numbers(zeros, 44) + "\r\n";
    t += "Lee-Kesler vapour pressure\r\n" + Numbers(lk, 8) + "\r\n";
    t += "Lucas liquid viscosity\r\n" + Numbers(lucasA, 5) + "\n" + Numbers(lucasD, 5) + "\n" + Numbers(lucasC, 8) + "\n";
    t += "Unused 4 3 2\r\n" + Numbers(zeros, 9) + "\r\n";
    t += "Unused groups\r\n" + Numbers(zeros, 28) + "\r\n";
    t += "Lucas gas viscosity\r\n" + Numbers(gas, 22) + "\r\n";
    Save(folder, "CPUC.DTR", t.toLatin1());
    Save(folder, "cp_ver.txt", (version + "\r\n").toLatin1());
}

}  // namespace kaw::compound::testing
