#pragma once
// The about box: the program's name, version, the maker's notice and web address.

#include <QDialog>

class QLabel;
class QPushButton;

class TAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit TAboutDlg(QWidget* parent = nullptr);

    QLabel* TitleLabel;
    QLabel* VersionLabel;
    QLabel* CopywriteLabel;
    QLabel* WebsiteLabel;
    QPushButton* OkButton;
};
