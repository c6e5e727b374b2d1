#pragma once
// The font dialog for a fixed set of point sizes (Qt's own cannot restrict them): an existing
// font family of the Latin script, bold and italic, and a list of just the sizes asked for, with a
// sample. Controls by objectName: CMB_FontName, CHK_Bold, CHK_Italic, LST_FontSize, LBL_Sample,
// BTN_OK, BTN_Cancel.
#include <QDialog>
#include <QFont>
#include <QList>

class QCheckBox;
class QFontComboBox;
class QLabel;
class QListWidget;

namespace kaw::platform {

class SizedFontDialog : public QDialog {
    Q_OBJECT
public:
    // Preset with the initial font; its size, when not offered, gives way to the nearest size that is.
    SizedFontDialog(const QFont& initial, const QList<int>& sizes, QWidget* parent = nullptr);

    QFont SelectedFont() const;

    QFontComboBox* CMB_FontName = nullptr;
    QCheckBox* CHK_Bold = nullptr;
    QCheckBox* CHK_Italic = nullptr;
    QListWidget* LST_FontSize = nullptr;
    QLabel* LBL_Sample = nullptr;

private:
    void ShowSample();
    QFont initial_;
};

}  // namespace kaw::platform
