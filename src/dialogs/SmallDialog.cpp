#include "dialogs/SmallDialog.h"

#include "app/Modal.h"
#include "controls/ftSpeedBtn.h"

#include <QFrame>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace {
// A message narrower than this still gets a window of a comfortable width;
// a longer one wraps at the wider limit.
constexpr int kMinMessageWidth = 260;
constexpr int kMaxMessageWidth = 460;
constexpr int kButtonGap = 16;
constexpr int kMargin = 14;
constexpr int kRowGap = 12;
} // namespace

SmallDialog::SmallDialog(QWidget* parent, Qt::WindowFlags titleButtons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleButtons),
      m_column(new QVBoxLayout(this))
{
    m_column->setSizeConstraint(QLayout::SetFixedSize);
    m_column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_column->setSpacing(kRowGap);
}

void SmallDialog::reject() { done(modal::kCancel); }

void SmallDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        done(modal::kConfirm);
        break;
    case Qt::Key_Escape:
        done(modal::kCancel);
        break;
    default:
        event->ignore();
        break;
    }
}

void SmallDialog::showEvent(QShowEvent* event)
{
    applyTexts();
    if (m_message) {
        // Fit the label to the text it shows now: one line up to the wider
        // limit, wrapped beyond it.
        const QFontMetrics fm(m_message->font());
        int widest = 0;
        for (const QString& line : m_message->text().split(QLatin1Char('\n')))
            widest = std::max(widest, fm.horizontalAdvance(line));
        const int width = std::clamp(widest + 2 * m_message->margin() + 4, kMinMessageWidth, kMaxMessageWidth);
        m_message->setMinimumSize(0, 0); // the label's height for a width never drops below its minimum
        m_message->setFixedSize(width, m_message->heightForWidth(width));
    }
    // The layout fixes the window's size now, so it is centred at that size.
    layout()->activate();
    QDialog::showEvent(event);
}

QLabel* SmallDialog::makeMessageLabel()
{
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("Label1"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    return m_message;
}

QWidget* SmallDialog::makeSeparator()
{
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QBoxLayout* SmallDialog::makeButtonRow(std::initializer_list<TFtSpeedButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kButtonGap);
    row->addStretch();
    for (TFtSpeedButton* button : buttons)
        row->addWidget(button);
    row->addStretch();
    return row;
}

#include "moc_SmallDialog.cpp"
