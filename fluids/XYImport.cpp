#include "fluids/XYImport.h"

#include "shell/Global.h"
#include "shell/Numbers.h"
#include "platform/MessageBox.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace kaw::fluids {
namespace {

// Why a reading stopped early.
struct ReadError {
    enum Kind { kMaxValues, kNotFound, kBadName, kOther } kind;
    QString description;  // for kOther: the error's description
};

// A text file read line by line: Latin-1, lines end in LF, CR LF or CR. A line is cut at
// kMaxLineLength characters (the rest of it is skipped), so no file can exhaust memory.
class LineFile {
public:
    explicit LineFile(const QString& name) : file_(name) {}
    void Open() {
        const QString name = file_.fileName();
        if (name.trimmed().isEmpty() || name.contains(QChar(0))) throw ReadError{ReadError::kBadName, {}};
        if (QFileInfo(name).isDir() || !file_.open(QIODevice::ReadOnly)) throw ReadError{ReadError::kNotFound, {}};
    }
    bool AtEnd() const { return file_.atEnd(); }
    QString ReadLine() {
        if (file_.atEnd()) throw ReadError{ReadError::kOther, QStringLiteral("Input past end of file")};
        QByteArray line;
        char c = 0;
        while (file_.getChar(&c)) {
            if (c == '\n') break;
            if (c == '\r') {
                char next = 0;
                if (file_.peek(&next, 1) == 1 && next == '\n') file_.getChar(&next);
                break;
            }
            if (line.size() < kMaxLineLength) line.append(c);
        }
        return QString::fromLatin1(line);
    }

private:
    static constexpr int kMaxLineLength = 65536;
    QFile file_;
};

void EnsureRows(XYDataGrid& grid) {
    const int rows = XYDataGrid::kDataRows + 1;
    if (grid.RowCount() < rows) {
        grid.X.resize(rows);
        grid.Y.resize(rows);
    }
}

const QString kMaxValuesMessage = QStringLiteral(
    "Maximum number of values in import file is 50. The first 50 were entered into the spreadsheet, and the rest were ignored.");
const QString kNoSeparator = QStringLiteral("Invalid procedure call or argument");

void Report(const QString& text) {
    platform::ShowMessage(text, shell::GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Exclamation);
}

// Splits a line at its first separator; a line without one is an error, as the readers report it.
void Split(QString line, int separator, bool dropLeadingSpaces, QString& first, QString& second) {
    QChar sep = QLatin1Char(',');
    if (separator == kSpaceSeparated) {
        sep = QLatin1Char(' ');
        if (dropLeadingSpaces) {
            int i = 0;
            while (i < line.size() && line[i] == QLatin1Char(' ')) ++i;
            line = line.mid(i);
        }
    } else if (separator == kTabSeparated) {
        sep = QLatin1Char('\t');
    }
    const int at = line.indexOf(sep);
    if (at < 0) throw ReadError{ReadError::kOther, kNoSeparator};
    first = line.left(at);
    second = line.mid(at + 1);
}

}  // namespace

void ImportDataFile(const QString& fileName, int columnOrder, int separator, int skipFirstLine, int& status,
                    XYDataGrid& grid) {
    const bool report = status == -1;
    EnsureRows(grid);
    try {
        int row = 0;
        LineFile file(fileName);
        file.Open();
        if (skipFirstLine == 1) file.ReadLine();
        while (!file.AtEnd()) {
            if (row == XYDataGrid::kDataRows) throw ReadError{ReadError::kMaxValues, {}};
            ++row;
            QString first, second;
            Split(file.ReadLine(), separator, true, first, second);
            if (columnOrder == 0) {
                grid.X[row] = first.trimmed();
                grid.Y[row] = second.trimmed();
            } else {
                grid.Y[row] = first.trimmed();
                grid.X[row] = second.trimmed();
            }
        }
        for (int r = row + 1; r < grid.RowCount(); ++r) {
            grid.X[r].clear();
            grid.Y[r].clear();
        }
        status = 0;
    } catch (const ReadError& e) {
        status = -1;
        if (!report) return;
        switch (e.kind) {
        case ReadError::kMaxValues: Report(kMaxValuesMessage); break;
        case ReadError::kNotFound:
            Report(QStringLiteral("Could not find specified import file: ") + fileName + QStringLiteral(". Import was not completed."));
            break;
        case ReadError::kBadName:
            Report(QStringLiteral("Import file name: ") + fileName +
                   QStringLiteral(" was unacceptable. Please specify another file name."));
            break;
        case ReadError::kOther:
            Report(QStringLiteral("The following error occurred during the file import process: \r\n\r\n      ") +
                   e.description + QStringLiteral("\r\n\r\nCheck that the proper file characteristics were specified."));
            break;
        }
    }
}

void LoadRawDataIntoGrid(const QString& fileName, XYDataGrid& grid, int separator, int skipFirstLine, int& status) {
    const bool report = status == -1;
    EnsureRows(grid);
    try {
        LineFile file(fileName);
        file.Open();
        if (skipFirstLine == 1) file.ReadLine();
        int row = 0;
        while (!file.AtEnd() && row < XYDataGrid::kDataRows) {
            const QString line = file.ReadLine().trimmed();
            if (line.isEmpty()) break;
            QString x, y;
            Split(line, separator, false, x, y);
            ++row;
            grid.X[row] = x;
            grid.Y[row] = y.trimmed();
        }
        status = 0;
    } catch (const ReadError& e) {
        status = -1;
        if (!report) return;
        switch (e.kind) {
        case ReadError::kMaxValues: Report(kMaxValuesMessage); break;
        case ReadError::kNotFound: Report(QStringLiteral("Could not find specified import file. Import was not completed.")); break;
        case ReadError::kBadName: Report(QStringLiteral("Import file name was unacceptable. Please specify another file name.")); break;
        case ReadError::kOther: Report(e.description); break;
        }
    }
}

// ----- number formats -----

QString FormatSignificantDigits(const QString& numberText, int digits, int mode) {
    QString s = numberText;
    const int n = std::max(1, digits);
    for (int pass = 0; pass < 4; ++pass) {  // a rounding that adds a digit formats once more
        s = s.trimmed();
        double d = shell::TextToDouble(s);
        const int neg = d < 0 ? 1 : 0;
        d = std::fabs(d);
        int lead = 0;
        const bool scientific = mode == 1 || d < 0.1 || d >= std::pow(10.0, n);
        QString picture;
        if (scientific) {
            picture = QStringLiteral("0.") + QString(n - 1, QLatin1Char('0')) + QStringLiteral("E+0");
        } else {
            int k = 0;
            for (int i = 1; i <= n; ++i) {
                if (std::pow(10.0, n - i) <= d) {
                    k = i;
                    break;
                }
            }
            if (k == 0) {
                lead = 1;
                picture = QStringLiteral("0.") + QString(n, QLatin1Char('0'));
            } else {
                picture = QString(n - k + 1, QLatin1Char('0')) + QLatin1Char('.') + QString(k - 1, QLatin1Char('0'));
            }
        }
        s = shell::FormatByPicture(neg ? -d : d, picture);
        if (scientific) {
            const int h = static_cast<int>(s.indexOf(QLatin1Char('E'))) + 1;
            if (!(h - 1 > n + neg + 1)) break;
        } else {
            const int p = static_cast<int>(s.indexOf(shell::GLOBAL.DecimalSeparator)) + 1;
            const int expected = n + neg + lead + (p > n + 1 ? 0 : 1);
            if (!(s.size() > expected)) break;
        }
    }
    return s;
}

QString PictureForRange(float largest, float smallest) {
    auto exponent = [](float magnitude) {
        return static_cast<int>(std::floor(shell::Log10(static_cast<float>(magnitude * 1.00001))));
    };
    const int lexp = largest != 0 ? exponent(largest) : 1;
    int sexp = smallest != 0 ? exponent(smallest) : lexp;
    if (largest == 0 && smallest == 0) sexp = lexp - 1;
    if (lexp < -2 || lexp - sexp >= 8 || lexp >= 9) return QStringLiteral("0.0000E+00");
    if (lexp < 0) return QStringLiteral("0.") + QString(std::max(0, 4 - sexp), QLatin1Char('0'));
    QString picture;
    for (int i = 1; i <= lexp; ++i) {
        picture += QLatin1Char('#');
        if ((lexp - i) % 3 == 0 && i < lexp) picture += QLatin1Char(',');
    }
    picture += QLatin1Char('0');
    if (sexp < 5) picture += QLatin1Char('.') + QString(std::max(0, 4 - sexp), QLatin1Char('0'));
    return picture;
}

QString FormatNumberForRange(float value, float largest, float smallest) {
    return shell::FormatByPicture(static_cast<double>(value), PictureForRange(std::fabs(largest), std::fabs(smallest)));
}

}  // namespace kaw::fluids
