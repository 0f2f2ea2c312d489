/*
 * Shows an attempt's progress on a stream: a bar redrawn in place on a terminal, one plain line
 * per action elsewhere.
 */
#include "ProgressDisplay.h"

void TProgressDisplay::Action(const QString& text)
{
    // Closes the previous action's bar; before the first action Shown is false and nothing is
    // written.
    EndLine();
    Text = text.toStdString();
    Shown = true;
    if (Terminal)
        Draw(0);
    else
        Stream << Text << "\n" << std::flush;
}

void TProgressDisplay::Progress(int percent)
{
    if (Terminal && Shown)
        Draw(percent);
}

void TProgressDisplay::EndLine()
{
    if (Terminal && Shown)
        Stream << "\n" << std::flush;
}

void TProgressDisplay::Draw(int percent)
{
    constexpr int Width = 30;
    // Division rounds down: 50% fills 15 of the 30 cells and 99% fills 29, so the bar is full only
    // at 100%. `percent` has to be from 0 to 100 for both lengths below to make sense.
    const int filled = percent * Width / 100;
    // The carriage return puts the new bar over the old one. Padding the text to 22 bytes lines
    // the bars up; a longer text gets a single space.
    Stream << "\r" << Text << std::string(Text.size() < 22 ? 22 - Text.size() : 1, ' ') << "["
           << std::string(filled, '#') << std::string(Width - filled, '.') << "] " << percent << "%" << std::flush;
}
