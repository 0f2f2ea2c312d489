// A profile dropped on the main window opens as File > Open opens it, with the same question before
// unsaved changes go and the same refusals; anything else is refused with a word in the status bar.
// The drops are real drag-and-drop events sent to the window.
#include "MessageBoxes.h"
#include "ProfileCases.h"
#include "ProfileFiles.h"
#include "UiTestSupport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>

namespace {

const QString Refusal = QStringLiteral("Only a profile (.k5p) opens when dropped here");

// What the window shows after an open: the callsign, the title and every box it showed.
struct TOpened {
    QString Callsign;
    QString Title;
    std::vector<TMessage> Boxes;
    friend bool operator==(const TOpened&, const TOpened&) = default;
};

class ProfileDrop : public WindowTest {
protected:
    TProfileFiles& Profiles() { return *Find<TProfileFiles>(*Form, "Profiles"); }
    QString Write(const QString& name, const std::string& text) const { return WriteTestFile(Folder, name, text); }

    // Sends a drag entering the window and its drop, both carrying `data`; answers whether the window
    // took the drag.
    bool Drop(QMimeData& data)
    {
        const QPoint middle = Form->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form, &enter);
        QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form, &drop);
        QApplication::processEvents();
        EXPECT_EQ(enter.isAccepted(), drop.isAccepted());
        return drop.isAccepted();
    }
    bool DropFiles(const QStringList& paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        data.setUrls(urls);
        return Drop(data);
    }

    // Opens `path` through `open` in a window that shows an edited profile, answering the question
    // before unsaved changes go with `answer`.
    TOpened OpenEdited(const QString& path, TSaveAnswer answer, const std::function<void(const QString&)>& open)
    {
        MakeWindows();
        EXPECT_TRUE(Profiles().OpenFile(Write("before.k5p", ValidProfile)));
        Find<QLineEdit>(*Form, "CallSignEdit")->setText("EDITED");
        TMessageBoxRecorder boxes;
        boxes.SaveAnswer = answer;
        open(path);
        return {Find<QLineEdit>(*Form, "CallSignEdit")->text(), Form->windowTitle(), boxes.Shown};
    }

    QTemporaryDir Folder;
};

}  // namespace

TEST_F(ProfileDrop, ADroppedProfileOpensWithFileOpensQuestionsAndRefusals)
{
    std::string other = ValidProfile;
    other.replace(other.find("\"TEST\""), 6, "\"DROP1\"");
    const struct {
        const char* Name;
        std::string Text;
        TSaveAnswer Answer;
        const char* Callsign;
    } cases[] = {
        {"other.k5p", other, TSaveAnswer::Discard, "DROP1"},
        {"kept.k5p", other, TSaveAnswer::Cancel, "EDITED"},
        {"damaged.k5p", "{\"format\": \"nimbrel-k5-profile\"", TSaveAnswer::Discard, "EDITED"},
        {"UPPER.K5P", other, TSaveAnswer::Discard, "DROP1"},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.Name, c.Text);
        const TOpened opened = OpenEdited(path, c.Answer, [this](const QString& file) {
            Profiles().AskOpenPath = [file] { return file; };
            Profiles().OpenClick();
        });
        const TOpened dropped =
            OpenEdited(path, c.Answer, [this](const QString& file) { EXPECT_TRUE(DropFiles({file})); });
        EXPECT_EQ(dropped, opened) << c.Name;
        EXPECT_EQ(dropped.Callsign, c.Callsign) << c.Name;
        ASSERT_FALSE(dropped.Boxes.empty()) << c.Name;
        EXPECT_EQ(dropped.Boxes.front().Kind, TMessageKind::SaveQuestion) << c.Name;
    }
}

TEST_F(ProfileDrop, AnythingElseIsRefusedWithAWordInTheStatusBar)
{
    const QString profile = Write("site.k5p", ValidProfile);
    const QString text = Write("notes.txt", ValidProfile);
    const QString title = Form->windowTitle();
    const struct {
        const char* What;
        std::function<void(QMimeData&)> Fill;
    } cases[] = {
        {"a file of another kind", [&](QMimeData& data) { data.setUrls({QUrl::fromLocalFile(text)}); }},
        {"two profiles", [&](QMimeData& data) {
             data.setUrls({QUrl::fromLocalFile(profile), QUrl::fromLocalFile(profile)});
         }},
        {"a profile elsewhere", [](QMimeData& data) { data.setUrls({QUrl("https://example.org/site.k5p")}); }},
        {"text", [&](QMimeData& data) { data.setText(profile); }},
    };
    for (const auto& c : cases) {
        Form->statusBar()->clearMessage();
        QMimeData data;
        c.Fill(data);
        TMessageBoxRecorder boxes;
        EXPECT_FALSE(Drop(data)) << c.What;
        EXPECT_EQ(Form->statusBar()->currentMessage(), Refusal) << c.What;
        EXPECT_TRUE(boxes.Shown.empty()) << c.What;
        EXPECT_EQ(Find<QLineEdit>(*Form, "CallSignEdit")->text(), "") << c.What;
        EXPECT_EQ(Form->windowTitle(), title) << c.What;
    }
}
