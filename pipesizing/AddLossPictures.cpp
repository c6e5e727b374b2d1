// The fittings dialog's drawings of the chosen component and the literature reference behind its
// loss data. The drawings are SVG resources (pipesizing/pictures/), one set for both dialogs,
// rendered at the size of the picture boxes.
#include "pipesizing/AddLossPipeForm.h"

#include "pipe/LossCatalog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/OptionArray.h"
#include "shell/Global.h"
#include "shell/Numbers.h"

#include <QEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTabWidget>

namespace kaw::pipesizing {

using shell::GLOBAL;

namespace {

// The picture families by tab (the area-change and others families are chosen differently).
const char* FamilyOfTab(int tab) {
    switch (tab) {
    case kBendsTab: return "bend";
    case kValvesTab: return "valve";
    case kCheckValvesTab: return "checkvalve";
    case kOrificesTab: return "orifice";
    case kAreaChangesTab: return "areachange";
    case kEntrancesTab: return "entrance";
    case kOthersTab: return "other";
    default: return nullptr;
    }
}

// The others' drawing by identifier: flowmeters, honeycomb, screen, tees.
int OtherPicture(int id) {
    if (id >= 6001 && id <= 6006) return 0;
    if (id >= 6007 && id <= 6011) return 1;
    if (id >= 6012 && id <= 6021) return 2;
    if (id >= 6022 && id <= 6024) return 3;
    if (id >= 6100 && id <= 6199) return 4;
    if (id >= 6200 && id <= 6299) return 5;
    if (id == 6301) return 6;
    if (id == 6302) return 7;
    return 3;
}

}  // namespace

// A drawing of the library rendered at its box size; a null pixmap when the family has no such number.
QPixmap FittingPicture(const QString& name, QSize size) {
    static QHash<QString, QPixmap> cache;
    const QString key = name + QLatin1Char('@') + QString::number(size.width());
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    const QString path = QStringLiteral(":/fittings/") + name + QStringLiteral(".svg");
    QPixmap pixmap;
    if (QFile::exists(path)) {
        QSvgRenderer renderer(path);
        pixmap = QPixmap(size);
        pixmap.fill(Qt::white);
        QPainter painter(&pixmap);
        renderer.render(&painter);
    }
    cache.insert(key, pixmap);
    return pixmap;
}

void AddLossPipeForm::ShowComponentPicture(int id) {
    // The hundreds digit of the identifier numbers the drawing within its family.
    const QString digits = QString::number(id);
    const int p = digits.size() > 1 ? shell::TextToInteger(digits.mid(1, 1), false) : 0;
    const int tab = TAB_Losses->currentIndex();
    const char* family = FamilyOfTab(tab);
    if (!family) return;
    const int number = tab == kAreaChangesTab ? id : tab == kOthersTab ? OtherPicture(id) : p;
    QLabel* box = categories_[tab].picture;
    const QPixmap picture = FittingPicture(QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(number), box->size());
    if (!picture.isNull()) box->setPixmap(picture);
    box->setVisible(true);
}

QString AddLossPipeForm::LossReferenceText(const QString& letter, const QString& reference) {
    const QString l = letter.trimmed().toUpper();
    const QString r = reference.trimmed();
    if (l == QLatin1String("C")) return QStringLiteral("Crane Technical Paper No. 410, Page ") + r + QStringLiteral(", Crane Co., Joliet, IL, USA, 1991");
    if (l == QLatin1String("I"))
        return QStringLiteral("I.E. Idelchik, Handbook of Hydraulic Resistance, 3rd Ed., Page ") + r + QStringLiteral(", CRC Press, Boca Raton, FL, USA, 1994");
    if (l == QLatin1String("M"))
        return QStringLiteral("D.S. Miller, Internal Flow Systems, 2nd Ed., Page ") + r + QStringLiteral(", Gulf Publishing, Houston, TX, USA, 1990");
    if (l == QLatin1String("U")) return QStringLiteral("User loss data, Reference ") + r;
    return QString();
}

void AddLossPipeForm::IMG_Component_DblClick(int index) {
    QString citation;
    if (index == kAreaChangesTab) {
        const bool contraction = OPT_AreaChangeType->Value() == 0 || OPT_AreaChangeType->Value() == 2;
        if (OPT_Shape->Value() == 0)
            citation = LossReferenceText(QStringLiteral("I"), contraction ? QStringLiteral("198") : QStringLiteral("208"));
        else if (OPT_Shape->Value() == 1)
            citation = LossReferenceText(QStringLiteral("C"), QStringLiteral("A-26"));
    } else if (index >= 1 && index < kFittingsTabCount) {
        const FittingsCategory& c = categories_[index];
        int r = 0;
        if (c.available->ListIndex() >= 0)
            r = c.available->ItemData(c.available->ListIndex());
        else if (c.list->ListIndex() >= 0)
            r = c.list->ItemData(c.list->ListIndex());
        if (r >= 1 && r <= pipe::LossCatalogCount())
            citation = LossReferenceText(pipe::LossCatalogEntry(r).Source, pipe::LossCatalogEntry(r).Reference);
    }
    if (!citation.isEmpty()) platform::ShowMessage(citation, GLOBAL.MessageTitle, platform::Buttons::Ok, platform::Icon::Information);
}

bool AddLossPipeForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int tab = 1; tab < kFittingsTabCount; ++tab) {
            if (watched == categories_[tab].picture) {
                IMG_Component_DblClick(tab);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kaw::pipesizing
