#pragma once
// CPSU_PipeResultsForm, "Internal Pipe Results": the states along the pipe that the last run's
// march computed, as a grid with four header lines about the pipe, with Export, Copy All, Print
// and Close. Double-clicking a column heading with a unit opens CPSU_UnitChangeDetailedResultsForm
// ("Change Units"), which shows that column in another unit of its family.
#include "compressible/InternalResults.h"
#include "platform/Dialog.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

namespace kaw::platform {
class Grid;
}

namespace kaw::compressible {

class CPSU_PipeResultsForm : public platform::Dialog {
    Q_OBJECT
public:
    CPSU_PipeResultsForm(const InternalResultsTable& table, QWidget* parent = nullptr);

    void SizeResultsGrid();
    void BTN_Copy_Click();
    void BTN_Export_Click();
    void BTN_Print_Click();
    void BTN_Close_Click();
    void GRD_PipeResults_DblClick();
    // The grid's current column converted to unit w (the unit-change dialog's OK); throws
    // kaw::RunTimeError when a cell does not convert.
    void ConvertResultsColumn(const QString& unit);

    // The text Copy All puts on the clipboard (CR line ends) and the export file's bytes.
    QString CopyAllText() const;
    QByteArray ExportBytes() const;

    std::array<QLabel*, 4> headers{};  // LBL_PipeDiameterHeader ... LBL_PipeHeatTransferHeader
    std::array<QLabel*, 4> values{};   // LBL_PipeDiameter ... LBL_PipeHeatTransfer
    platform::Grid* GRD_PipeResults = nullptr;
    QListWidget* LST_Units = nullptr;
    QPushButton* BTN_Export = nullptr;
    QPushButton* BTN_Copy = nullptr;
    QPushButton* BTN_Print = nullptr;
    QPushButton* BTN_Close = nullptr;

private:
    std::vector<QStringList> Cells() const;
    int lastMouseUpY_ = 0;
};

class CPSU_UnitChangeDetailedResultsForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit CPSU_UnitChangeDetailedResultsForm(CPSU_PipeResultsForm& results);

    void BTN_OK_Click();
    void BTN_Cancel_Click();

    QLabel* LBL_Grid = nullptr;
    QListWidget* LST_Units = nullptr;
    QPushButton* BTN_OK = nullptr;
    QPushButton* BTN_Cancel = nullptr;

private:
    void FillColumnUnitList();
    CPSU_PipeResultsForm& results_;
};

}  // namespace kaw::compressible
