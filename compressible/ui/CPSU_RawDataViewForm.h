#pragma once
// CPSU_RawDataViewForm, "View Raw Data": the X-Y points of a property's raw-data file, read-only,
// under a heading that names the property and the file.
#include "platform/Dialog.h"

class QLabel;
class QPushButton;

namespace kaw::platform {
class Grid;
}

namespace kaw::compressible {

class DataGridEditor;

struct RawDataViewRequest {
    QString reference;        // the property's raw-data reference (three setting digits, the path)
    QString fileHeader;       // "Viscosity Raw Data Filename", ..., "Enthalpy at 100 psia Raw Data Filename"
    QString temperatureUnit;  // the fluid's temperature unit
    QString symbol;           // "Mu", "k", "cp", "a", "h"
    QString propertyUnit;
};

class CPSU_RawDataViewForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_RawDataViewForm(QWidget* parent = nullptr);
    // Headings, path and the file's points (at most 50, up to the first empty line).
    void Fill(const RawDataViewRequest& request);
    DataGridEditor* GridEditor() const { return editor_; }

    QLabel* LBL_FileHeader = nullptr;
    QLabel* LBL_FileName = nullptr;
    platform::Grid* GRD_Data = nullptr;
    QPushButton* BTN_Close = nullptr;

private:
    DataGridEditor* editor_ = nullptr;
};

// An empty reference: "No raw data was found." and no window; otherwise the viewer, modal.
void ShowRawDataViewer(const RawDataViewRequest& request, QWidget* parent);

}  // namespace kaw::compressible
