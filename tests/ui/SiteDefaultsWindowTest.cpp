// The machine's settings file as the window reads it: the port and the profile it starts with, the
// user's own port where the machine does not lock it, and a locked port shown read-only with why, in
// its tool tip and for a screen reader. The settings are real files in the test run's folders.
#include "Application.h"
#include "PortField.h"
#include "ProfileCases.h"
#include "SiteSettings.h"
#include "UiTestSupport.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace {

class SiteWindow : public WindowTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        Settings(MachineSettingsStore(), {});
        Settings(UserSettingsStore(), {});
    }

    // Replaces the Site group of `store` with `values`.
    static void Settings(QSettings&& store, const std::vector<std::pair<const char*, QVariant>>& values)
    {
        store.remove(QStringLiteral("Site"));
        for (const auto& [key, value] : values)
            store.setValue(QString::fromLatin1(key), value);
        store.sync();
        ASSERT_EQ(store.status(), QSettings::NoError) << store.fileName().toStdString();
    }

    TPortField& PortField() const { return *Find<TPortField>(*Form, "ProgramPortName"); }

    QTemporaryDir Folder;
};

}  // namespace

TEST_F(SiteWindow, TheWindowStartsWithTheSitesPortAndProfile)
{
    const QString profile = WriteTestFile(Folder, "site.k5p", ValidProfile);
    Settings(MachineSettingsStore(), {{SitePortKey, "/dev/ttyUSB7"}, {SiteProfileKey, profile}});
    MakeWindows();
    ShowMainWindow(*Form, QString());
    ASSERT_TRUE(WaitUntil([&] { return Find<QLineEdit>(*Form, "CallSignEdit")->text() == "TEST"; }));
    EXPECT_EQ(Form->windowTitle(), "site.k5p - Nimbrel-K5 Programmer");
    EXPECT_EQ(PortField().currentText(), "/dev/ttyUSB7");
    EXPECT_FALSE(PortField().lineEdit()->isReadOnly());
}

TEST_F(SiteWindow, ALockedPortIsReadOnlyAndSaysWhyWhileAnOpenOneIsTheUsers)
{
    const QString reason = "Set for every user of this machine and locked in " + MachineSettingsStore().fileName();
    const struct {
        const char* Locked;
        const char* Shown;
    } cases[] = {
        {"", "/dev/ttyS0"},
        {"Site/Operator", "/dev/ttyS0"},
        {"Site/Port", "/dev/ttyUSB7"},
    };
    for (const auto& c : cases) {
        Settings(MachineSettingsStore(), {{SitePortKey, "/dev/ttyUSB7"}, {LockedKeysKey, c.Locked}});
        Settings(UserSettingsStore(), {{SitePortKey, "/dev/ttyS0"}});
        MakeWindows();
        TPortField& field = PortField();
        const bool locked = std::string(c.Locked) == "Site/Port";
        EXPECT_EQ(field.currentText(), c.Shown) << c.Locked;
        EXPECT_EQ(field.lineEdit()->isReadOnly(), locked) << c.Locked;
        EXPECT_EQ(field.toolTip().contains(reason), locked) << field.toolTip().toStdString();
        EXPECT_EQ(field.accessibleDescription().contains(reason), locked) << field.accessibleDescription().toStdString();
        if (!locked)
            continue;
        // Neither typing, nor the keys that pick an entry, nor the drop-down changes it.
        field.lineEdit()->setFocus();
        QTest::keyClicks(field.lineEdit(), "x");
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End})
            QTest::keyClick(field.lineEdit(), key);
        QTest::keyClick(field.lineEdit(), Qt::Key_Down, Qt::AltModifier);
        field.showPopup();
        EXPECT_FALSE(field.view()->isVisible());
        field.Choose("/dev/ttyS1");
        EXPECT_EQ(field.currentText(), "/dev/ttyUSB7");
    }
}
