#pragma once
// Readers of the fields of one record line of the database and project files.
//
// Reading a record: start with position 0 and call a reader for each field in turn; the caller
// keeps the position (1-based character position of the next field). Status:
//    0  a field was read
//   -1  an empty field (a separator stands at the position); the String reader sets "", the typed
//       readers leave the value unchanged
//    1  no more fields (position below 0 or beyond the end of the text); value and position unchanged
//    2  the field does not convert to the type; value and position unchanged
// The typed readers read data-file numbers: "." is the decimal point whatever the locale, and
// blanks around the field are allowed. Whole numbers round to the nearest, halves to even.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kaw::shell {

// Separator codes: 1 " ", 2 TAB, 3 "\", 4 two blanks, 5 "/", 6 ":", any other ",".
QString GetFieldSeparator(int32_t code);

// The String reader uses only the first character of the separator (code 4: one blank).
void GetNextStringField(const QString& text, int& position, int32_t separatorCode, QString& value, int& status);
void GetNextLongField(const QString& text, int& position, int32_t separatorCode, int32_t& value, int& status);
void GetNextSingleField(const QString& text, int& position, int32_t separatorCode, float& value, int& status);
void GetNextIntegerField(const QString& text, int& position, int32_t separatorCode, int16_t& value, int& status);
void GetNextDoubleField(const QString& text, int& position, int32_t separatorCode, double& value, int& status);
// "True"/"False" in any case, or a number (0 false, anything else true).
void GetNextBooleanField(const QString& text, int& position, int32_t separatorCode, bool& value, int& status);

// 32-bit whole number of a text: trimmed, cut at the first comma when asked, thousands separators
// removed; numeric text converted, other text read for its leading number; rounded half to even.
// Empty text or a failure (beyond 32 bits) gives 0 (and *conversionFailed = true for a failure).
int32_t TextToLong(const QString& text, bool cutAtComma, bool* conversionFailed = nullptr);

// False for "" and for exactly "None" (a unit name meaning "no unit"), true otherwise.
bool IsSpecified(const QString& text);

// =================================================================================================
// One way to read and write a record line: RecordReader and RecordWriter, driven by the policy of
// the format. Every format that stores comma fields states its policy once, beside its reader and
// writer, and its test pins it. A new format states its own in one line, for example
//
//     constexpr RecordPolicy kNewFormatPolicy{.written = ", ", .emptyNumber = EmptyNumber::GivesZero};
//
// then reads with RecordReader r(line, kNewFormatPolicy); r.Single(x); ... and checks
// r.WellFormed(), and writes with RecordWriter w(kNewFormatPolicy); w.Text(name).Single(x); ...
// w.Line(). The defaults are the plain comma records of the fluid model and the pipe. The
// policies in the tree: kPipeRecordPolicy (pipe/RecordText.h), kFluidRecordPolicy
// (fluids/RecordNumber.h), the database descriptor's (fluids/CDatabaseObject.cpp),
// kCompressibleRecordPolicy (fluids/CompressibleFluids.h), kMaterialRecordPolicy
// (fluids/PipeMaterials.h), kPsuPolicy (pipesizing/PsuProject.h), ItemReader::kItemPolicy
// (compound/DatabankFiles.h), kZidPolicy (calculators/ZidProject.h).
//
// Numbers are always written and read with "." as the decimal point and no grouping, whatever the
// locale; blanks around a number field are allowed. What differs between formats:
//   separator      the character between fields (read), and `written`, what the writer puts there
//   quoted         a field that begins (after blanks) with a double quote runs to the closing quote,
//                  a doubled quote standing for one; the writer quotes a text holding the separator
//                  or a quote or beginning or ending with a blank. Unquoted fields are trimmed. A
//                  policy whose separator is '\n' reads a whole line as one field.
//   lastSeparator  EndsLine: a separator at the end of the line is followed by no field ("a,b,"
//                  has two fields, as has "a,b"); StartsField: by one empty field ("a,b," has three)
//   lines          OneLine: the text is one record; Stream: the text is many lines read as one
//                  stream of fields, a field that ends at a line end moving the reader to the next
//                  line ("Input #"), and RestOfLine() reads what is left of the current line;
//                  Items: the text is a stream of free-format items (a data file of numbers):
//                  blanks, tabs and line ends before an item are passed over, a number runs to the
//                  next blank, tab, separator or line end, a text to the next separator or line
//                  end, a quoted text (quoted policies) to the next quote; after an item, blanks
//                  and then one separator or one line end are passed over
//   emptyNumber    a number or Boolean field that is empty: KeepsValue ("" leaves the value as it
//                  was, a blank field is malformed), GivesZero (a blank field reads as 0),
//                  Malformed (an empty field is a field that does not convert)
//   malformed      a number field that does not convert, or a field missing at the end:
//                  Marks (the line is marked, the value unchanged, the reader passes over the
//                  field), Stays (as Marks, but the reader stays at the field, so the next read
//                  reads it again; one-line records and items only), Throws (kaw::RunTimeError "Type mismatch" (13) for a field that
//                  does not convert, "Input past end of file" (62) for reading past the end)
//   wholeNumbers   NearestEven: rounded to the nearest, halves to even, then checked against the
//                  type's range; NearestAway: checked |x| <= 32767 (2147483647) first, then
//                  rounded with halves away from zero
//   numbers        the form of a written Single: Seven (up to seven significant digits, plain or
//                  exponent form: 0.5, 1E-05, 1.5E+07), SevenNoLeadingZero (.5, -.25, 1.1E+30),
//                  Shortest (the shortest digits that read back to the same Single)
// A Double is written with up to fifteen significant digits (12.345678901234, 1.5E-20).
// =================================================================================================

enum class LastSeparator : uint8_t { EndsLine, StartsField };
enum class RecordLines : uint8_t { OneLine, Stream, Items };
enum class EmptyNumber : uint8_t { KeepsValue, GivesZero, Malformed };
enum class MalformedField : uint8_t { Marks, Stays, Throws };
enum class WholeNumbers : uint8_t { NearestEven, NearestAway };
enum class NumberForm : uint8_t { Seven, SevenNoLeadingZero, Shortest };

struct RecordPolicy {
    char16_t separator = u',';
    const char* written = ",";
    bool quoted = false;
    LastSeparator lastSeparator = LastSeparator::EndsLine;
    RecordLines lines = RecordLines::OneLine;
    EmptyNumber emptyNumber = EmptyNumber::KeepsValue;
    MalformedField malformed = MalformedField::Marks;
    WholeNumbers wholeNumbers = WholeNumbers::NearestEven;
    NumberForm numbers = NumberForm::Seven;
};

// What the last read found.
enum class FieldStatus : uint8_t {
    Read,       // a field was read (for a text, also an empty one under StartsField)
    Empty,      // an empty field: a number kept (KeepsValue) or set to 0 (GivesZero), a text ""
    Missing,    // no more fields: the value unchanged
    Malformed,  // the field does not convert: the value unchanged
};

class RecordReader {
public:
    RecordReader(const QString& text, const RecordPolicy& policy);

    FieldStatus Text(QString& value);     // trimmed (a quoted field: what stands between the quotes)
    FieldStatus RawText(QString& value);  // as written, blanks kept (unquoted policies)
    FieldStatus Integer(int16_t& value);
    FieldStatus Long(int32_t& value);
    FieldStatus Single(float& value);
    FieldStatus Double(double& value);
    // "True"/"False" in any case, or a number (0 false, anything else true).
    FieldStatus Boolean(bool& value);
    // The next field as text; "" when missing (marked or thrown as the policy says).
    QString Text();
    // Stream: what is left of the current line (the whole line at its start), then the next line.
    QString RestOfLine();

    FieldStatus LastStatus() const { return last_; }
    // The text of the last field read (for a message naming a field that does not convert).
    const QString& LastFieldText() const { return lastText_; }
    bool AtEnd() const;
    bool WellFormed() const { return wellFormed_; }
    void MarkMalformed() { wellFormed_ = false; }
    // One-line records: the line and the 1-based position of the next field, for a reader of an
    // embedded record that goes on from here (the position may be moved).
    const QString& Line() const { return lines_[0]; }
    int& Position() { return column_; }

private:
    struct Field {
        QString text;
        bool empty = false;
    };
    bool NextField(Field& field);
    bool NextItem(Field& field);
    template <typename T, typename Convert>
    FieldStatus ReadNumber(T& value, Convert convert);
    FieldStatus Finish(FieldStatus status);
    void Missing();

    RecordPolicy policy_;
    QStringList lines_;
    int line_ = 0;
    int column_ = 1;  // 1-based: the position of the next field within the current line
    int fieldStart_ = 1;
    bool readingNumber_ = false;
    QString lastText_;
    bool wellFormed_ = true;
    FieldStatus last_ = FieldStatus::Read;
};

class RecordWriter {
public:
    explicit RecordWriter(const RecordPolicy& policy) : policy_(policy) {}

    RecordWriter& Text(const QString& text);  // quoted when the policy quotes and the text needs it
    RecordWriter& Integer(int value);
    RecordWriter& Single(float value);
    RecordWriter& Double(double value);
    RecordWriter& Boolean(bool value);
    // A "printed" number: a sign position (a blank, or the minus sign), the number, a blank.
    RecordWriter& PrintedInteger(int value);
    RecordWriter& PrintedSingle(float value);
    // Fields already in their written form.
    RecordWriter& Fields(const QStringList& texts);

    const QString& Line() const { return line_; }

private:
    RecordWriter& Field(const QString& text);
    RecordPolicy policy_;
    QString line_;
    bool first_ = true;
};

// The number texts of the writer, for callers that place a number on its own.
QString RecordSingleText(float value, NumberForm form);
QString RecordDoubleText(double value);
QString PrintedNumberText(const QString& number);  // sign position, number, blank
// A text as a quoted policy writes it (quoted only when it holds the separator or a quote or
// begins or ends with a blank, a tab or another character that trimming drops).
QString QuotedFieldText(const QString& text, char16_t separator = u',');

}  // namespace kaw::shell
