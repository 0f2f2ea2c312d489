#include "AboutDialog.h"

#include "DialogLook.h"
#include "Hints.h"
#include "Product.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A full-width line of centred text, `height` pixels high, placed at `top`; answers the next top.
QLabel* Line(QDialog* dialog, const char* name, const QString& text, int pixels, int top, int height)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(TahomaFont(pixels));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(0, top, dialog->width(), height);
    return label;
}

} // namespace

TAboutDlg::TAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About this program"));
    setFixedSize(328, 237);
    SetDialogFace(this);

    // Strips of 25, 15, 29 and 13 pixels separate the lines.
    int top = 25;
    TitleLabel = Line(this, "TitleLabel", Product::ProgramName, 21, top, 26);
    top += 26 + 15;
    VersionLabel = Line(this, "VersionLabel", tr("Version: %1").arg(Product::Version), 16, top, 20);
    top += 20 + 29;
    CopywriteLabel = Line(this, "CopywriteLabel", Product::MakerNotice, 16, top, 20);
    top += 20 + 13;
    WebsiteLabel = Line(this, "WebsiteLabel", Product::MakerWebAddress, 16, top, 20);
    // A screen reader passes over a line of fewer than three words as it reads the box: the name with
    // its version, and the web address with what it is, make lines it reads.
    TitleLabel->setAccessibleName(tr("%1 %2", "the program's name, then its version line").arg(TitleLabel->text(), VersionLabel->text()));
    WebsiteLabel->setAccessibleName(tr("Web address: %1").arg(Product::MakerWebAddress));

    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(128, 192, 75, 25);
    OkButton->setDefault(true);
    SetHint(OkButton, tr("Close"), tr("Close this box"));
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
}
