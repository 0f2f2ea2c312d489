/*
 * Shows the program's messages and questions by calling through three replaceable functions, each
 * kept in a static of its own and shared by the whole process. The defaults block in exec() until
 * the user answers; the functions that install a replacement hand back the previous one, so a
 * caller can restore it. Message and go-on boxes are built by MakeMessageBox, which lays their
 * text out with BoxHtml, while the save question shows plain text. The recorder occupies all three
 * seams for its lifetime.
 */
#include "MessageBoxes.h"

#include "Product.h"
#include "ShownQText.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>

namespace {

// This unit's texts, under the context the catalogues keep them in.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MessageBoxes)
};

// Below QMessageBox's own limit of 500 pixels, beyond which it would wrap the label inside words.
constexpr int BoxTextWidth = 460;

// `words` joined by blanks into lines no wider than `width`; a word wider than that stands alone.
QStringList BreakAtBlanks(const QStringList& words, const QFontMetrics& metrics, int width)
{
    // Greedy filling: at 1 pixel a character and a width of 10, "load the file" gives "load the"
    // (8) and "file", since all three would take 13. An empty word, left by two blanks in a row,
    // adds just its blank, so double blanks survive.
    QStringList lines;
    for (const QString& word : words) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines.append(word);
    }
    return lines;
}

void ShowModalBox(const TMessage& message, QWidget* parent)
{
    MakeMessageBox(message, parent)->exec();
}

TMessageBoxFunction& Seam()
{
    // Built at the first call, so a function can be installed regardless of the order in which
    // static objects are initialised.
    static TMessageBoxFunction seam = ShowModalBox;
    return seam;
}

TSaveAnswer AskModally(const TMessage& question, QWidget* parent)
{
    QMessageBox box(QMessageBox::Question, question.Caption, question.Text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // The question names a file: a name that looks like markup is shown as it is.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the window answer with this button, so a box left without a choice
    // neither saves nor discards.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return TSaveAnswer::Save;
    case QMessageBox::Discard: return TSaveAnswer::Discard;
    default: return TSaveAnswer::Cancel;
    }
}

TSaveQuestionFunction& QuestionSeam()
{
    static TSaveQuestionFunction seam = AskModally;
    return seam;
}

bool AskGoOnModally(const TMessage& question, QWidget* parent)
{
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(question, parent);
    // MakeMessageBox gives this kind no icon and a single OK; the icon and the buttons are
    // replaced here, the text layout is kept.
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    return box->exec() == QMessageBox::Yes;
}

TGoOnQuestionFunction& GoOnSeam()
{
    static TGoOnQuestionFunction seam = AskGoOnModally;
    return seam;
}

} // namespace

QString BoxHtml(const QString& text, const QFontMetrics& metrics, int width)
{
    QString html;
    // Empty lines seen since the last paragraph. They become the top margin of the next one, so
    // empty lines at the end of the text leave no trace.
    int blankLines = 0;
    for (const QString& line : text.split(u'\n')) {
        const QString words = line.trimmed();
        if (words.isEmpty()) {
            ++blankLines;
            continue;
        }
        // The first visible character's position is the number of leading blanks: 2 for "  run x",
        // which gives a left margin two blanks wide and "run x" as the text. That margin is taken
        // off the width available to each part.
        const qsizetype blanks = line.indexOf(words.front());
        const int margin = metrics.horizontalAdvance(QString(blanks, u' '));
        // Blanks inside the line stay as typed ("Error!  The Nimbrel ..."): a paragraph that never
        // wraps keeps them.
        const QStringList parts = BreakAtBlanks(line.mid(blanks).split(u' '), metrics, width - margin);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Only the first part of a broken line carries the space above; the others follow
            // directly, at the same left margin.
            const int above = i == 0 ? blankLines * metrics.lineSpacing() : 0;
            html += QStringLiteral("<p style=\"white-space:pre; margin:%1px 0 0 %2px\">%3</p>")
                        .arg(above)
                        .arg(margin)
                        .arg(parts[i].toHtmlEscaped());
        }
        blankLines = 0;
    }
    return html;
}

// The caller owns the box and must destroy it before `parent`, which as its QObject parent would
// otherwise delete it too.
std::unique_ptr<QMessageBox> MakeMessageBox(const TMessage& message, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        message.Kind == TMessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, message.Caption,
        QString(), QMessageBox::Ok, parent);
    box->setTextFormat(Qt::RichText);
    // Lines are measured in the font of the label that draws them, so the box is first made with
    // an empty text. The name is internal to Qt, hence the fallback to the box's own font.
    const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box->setText(BoxHtml(message.Text, QFontMetrics(label ? label->font() : box->font()), BoxTextWidth));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return box;
}

TSaveQuestionFunction SetSaveQuestionFunction(TSaveQuestionFunction function)
{
    // Moving out leaves the seam unspecified until the next line fills it. As an empty function
    // becomes the default there, the seam can be called without a check.
    TSaveQuestionFunction previous = std::move(QuestionSeam());
    QuestionSeam() = function ? std::move(function) : TSaveQuestionFunction(AskModally);
    return previous;
}

TSaveAnswer AskSaveChanges(const QString& name, QWidget* parent)
{
    return QuestionSeam()({TMessageKind::SaveQuestion, Product::ProgramName,
                           Texts::tr("Save changes to %1?").arg(ShownQText(name))},
                          parent);
}

TGoOnQuestionFunction SetGoOnQuestionFunction(TGoOnQuestionFunction function)
{
    TGoOnQuestionFunction previous = std::move(GoOnSeam());
    GoOnSeam() = function ? std::move(function) : TGoOnQuestionFunction(AskGoOnModally);
    return previous;
}

bool AskGoOn(const QString& text, QWidget* parent)
{
    return GoOnSeam()({TMessageKind::GoOnQuestion, Product::ProgramName, text}, parent);
}

TMessageBoxFunction SetMessageBoxFunction(TMessageBoxFunction function)
{
    TMessageBoxFunction previous = std::move(Seam());
    Seam() = function ? std::move(function) : TMessageBoxFunction(ShowModalBox);
    return previous;
}

void ShowErrorBox(const QString& text, QWidget* parent)
{
    Seam()({TMessageKind::Error, Texts::tr("Error"), text}, parent);
}

void ShowPlainBox(const QString& text, QWidget* parent)
{
    Seam()({TMessageKind::Plain, Product::ProgramName, text}, parent);
}

// The installed functions hold `this` and read SaveAnswer and GoOnAnswer at the moment of the
// question, so the answers can be changed between questions.
TMessageBoxRecorder::TMessageBoxRecorder()
    : Previous(SetMessageBoxFunction([this](const TMessage& message, QWidget*) { Shown.push_back(message); })),
      PreviousQuestion(SetSaveQuestionFunction([this](const TMessage& question, QWidget*) {
          Shown.push_back(question);
          return SaveAnswer;
      })),
      PreviousGoOn(SetGoOnQuestionFunction([this](const TMessage& question, QWidget*) {
          Shown.push_back(question);
          return GoOnAnswer;
      }))
{
}

// Each recorder puts back what it found, so nested recorders must end in the reverse order of
// their construction.
TMessageBoxRecorder::~TMessageBoxRecorder()
{
    SetGoOnQuestionFunction(std::move(PreviousGoOn));
    SetSaveQuestionFunction(std::move(PreviousQuestion));
    SetMessageBoxFunction(std::move(Previous));
}
