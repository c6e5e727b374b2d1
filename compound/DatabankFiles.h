#pragma once
// Readers of the Databank data files: random-access files of fixed-length little-endian records
// (16-bit integers in "CP0.DTR", 40-character texts in "CP18.DTR", 32-bit IEEE floats elsewhere) and
// the item-by-item text file "CPUC.DTR". Files are read by absolute path and treated as untrusted:
// a missing or short file, or a value that is not a finite number, throws DataFileError.
#include "core/RunTimeError.h"
#include "shell/RecordFields.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kaw::compound {

class DataFileError : public kaw::RunTimeError {
public:
    explicit DataFileError(const QString& text) : kaw::RunTimeError(kFileError, text.toStdString()) {}
};

// One record file, read whole. Records are numbered from 1.
class RecordFile {
public:
    // Reads folder/name; throws DataFileError when the file is missing or unreadable.
    RecordFile(const QString& folder, const QString& name, int recordLength);
    // Whether the file could be read (for the non-throwing constructor below).
    static bool Exists(const QString& folder, const QString& name);

    int16_t Integer(int record) const;
    float Single(int record) const;  // throws when the value is not finite
    QString Text(int record) const;  // Latin-1, recordLength characters
    int RecordCount() const { return static_cast<int>(bytes_.size() / recordLength_); }
    const QString& Path() const { return path_; }

private:
    const char* Record(int record) const;
    QString path_;
    QByteArray bytes_;
    int recordLength_;
};

// "CPUC.DTR": free-format items (kItemPolicy): numbers separated by commas, blanks or line ends; a
// heading runs to the next comma or line end, or is quoted. Throws DataFileError at the end of the
// file or on an item that is not a finite number.
class ItemReader {
public:
    static constexpr shell::RecordPolicy kItemPolicy{.quoted = true,
                                                     .lines = shell::RecordLines::Items,
                                                     .emptyNumber = shell::EmptyNumber::Malformed};
    ItemReader(const QString& folder, const QString& name);
    void SkipHeading();
    double Number();
    void SkipNumbers(int count);

private:
    QString path_;
    shell::RecordReader reader_;
};

}  // namespace kaw::compound
