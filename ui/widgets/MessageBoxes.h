#pragma once
// The one seam through which every message box of the program goes. By default a box is shown
// modally; a test replaces the function and records what would have been shown instead.
//
//   ShowErrorBox("Please fix ...");   // error symbol, caption "Error", one "OK"
//   ShowPlainBox("Internal error ..."); // caption = the program's name, one "OK"
//   AskSaveChanges("site.k5p");         // "Save changes to site.k5p?" with Save, Discard, Cancel
//   AskGoOn("... Program it all the same?"); // Yes and No, No the default

#include <functional>
#include <memory>
#include <vector>

#include <QString>

class QFontMetrics;
class QMessageBox;
class QWidget;

enum class TMessageKind { Error, Plain, SaveQuestion, GoOnQuestion };

struct TMessage {
    TMessageKind Kind;
    QString Caption; // "Error" for error boxes, the program's name for plain ones and questions
    QString Text;
    friend bool operator==(const TMessage&, const TMessage&) = default;
};

// The text of a box as the label shows it: each line a paragraph of its own that never wraps inside a
// word, so that paths and commands stand whole; a line wider than `width` pixels in `metrics` is
// broken at blanks only, its further lines indented as far as its first (leading blanks become a
// margin, so that a selected command copies without them); empty lines become space.
QString BoxHtml(const QString& text, const QFontMetrics& metrics, int width);

// The modal box that shows `message`: its text laid out by BoxHtml and selectable with the mouse and
// the keyboard.
std::unique_ptr<QMessageBox> MakeMessageBox(const TMessage& message, QWidget* parent);

// Shows one box and returns when the user has closed it.
using TMessageBoxFunction = std::function<void(const TMessage& message, QWidget* parent)>;

// Installs `function` as the seam and answers the one it replaces. An empty function restores the
// modal QMessageBox.
TMessageBoxFunction SetMessageBoxFunction(TMessageBoxFunction function);

enum class TSaveAnswer { Save, Discard, Cancel };

// Asks one question and answers what the user chose.
using TSaveQuestionFunction = std::function<TSaveAnswer(const TMessage& question, QWidget* parent)>;

// Installs `function` as the seam of questions and answers the one it replaces. An empty function
// restores the modal QMessageBox.
TSaveQuestionFunction SetSaveQuestionFunction(TSaveQuestionFunction function);

// Asks whether to go on; answers true for Yes.
using TGoOnQuestionFunction = std::function<bool(const TMessage& question, QWidget* parent)>;

// Installs `function` as the seam of go-on questions and answers the one it replaces. An empty function
// restores the modal QMessageBox.
TGoOnQuestionFunction SetGoOnQuestionFunction(TGoOnQuestionFunction function);

// Error box: error symbol, caption "Error", one "OK".
void ShowErrorBox(const QString& text, QWidget* parent = nullptr);
// Plain box: the program's name ("Nimbrel-K5 Programmer") as caption, one "OK".
void ShowPlainBox(const QString& text, QWidget* parent = nullptr);
// "Save changes to NAME?" with Save, Discard and Cancel, NAME shown through ShownText and as plain text;
// closing the box is Cancel.
TSaveAnswer AskSaveChanges(const QString& name, QWidget* parent = nullptr);
// `text` with Yes and No, the program's name as caption; No is the default, and closing the box is No.
bool AskGoOn(const QString& text, QWidget* parent = nullptr);

// While it lives, boxes and questions are recorded in Shown instead of appearing, and every question
// gets SaveAnswer or GoOnAnswer; the seams found at its construction are put back at its end.
class TMessageBoxRecorder {
public:
    TMessageBoxRecorder();
    ~TMessageBoxRecorder();
    TMessageBoxRecorder(const TMessageBoxRecorder&) = delete;
    TMessageBoxRecorder& operator=(const TMessageBoxRecorder&) = delete;

    std::vector<TMessage> Shown;
    TSaveAnswer SaveAnswer = TSaveAnswer::Cancel;
    bool GoOnAnswer = false;

private:
    TMessageBoxFunction Previous;
    TSaveQuestionFunction PreviousQuestion;
    TGoOnQuestionFunction PreviousGoOn;
};
