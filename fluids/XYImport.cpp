#include "fluids/XYImport.h"

#include "platform/MessageBox.h"
#include "shell/Global.h"

#include <QFile>
#include <QFileInfo>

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

}  // namespace kaw::fluids
