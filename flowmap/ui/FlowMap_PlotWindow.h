#pragma once
// FlowMap_PlotWindow: the window that shows the drawn flow-regime map in its picture box Picture1
// (615 x 417 pixels, kept picture), with Print Chart and Close. It holds no data of its own: the
// map window draws into the picture, and Print Chart prints from the map window and the
// program-wide arrays.
#include "platform/Dialog.h"

#include <QWidget>

#include <functional>

namespace kaw::platform { class PictureBox; }

namespace kaw::flowmap {

class FlowMap_PlotWindow : public QWidget {
    Q_OBJECT
public:
    explicit FlowMap_PlotWindow(std::function<void()> printChart);
    ~FlowMap_PlotWindow() override;

    platform::PictureBox* Picture1() const { return picture_; }
    void Command1_Click();  // Print Chart
    void Command2_Click();  // Close

private:
    std::function<void()> printChart_;
    platform::PictureBox* picture_ = nullptr;
};

// FlowMap_AboutForm: the tool's name and version, the maker and the disclaimer.
class FlowMap_AboutForm : public platform::Dialog {
    Q_OBJECT
public:
    explicit FlowMap_AboutForm(QWidget* parent = nullptr);
    void BTN_OK_Click();
};

}  // namespace kaw::flowmap
