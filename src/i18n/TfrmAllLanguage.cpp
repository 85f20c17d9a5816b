/*
 * Constructs a widget whose only setup is its fixed object name.
 */
#include "i18n/TfrmAllLanguage.h"

TfrmAllLanguage::TfrmAllLanguage(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmAllLanguage"));
}
