/*
 * Puts one language in force for the whole application: up to three translators, the font size and
 * the default locale. Qt asks the translator installed last first, so the order of the steps in
 * install decides which catalogue wins. Each call takes the earlier translators out before loading
 * again, so the language can be changed while the program runs.
 */
#include "app/windowlanguage.h"

#include "app/shellrules.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

WindowLanguage::WindowLanguage()
    : m_translator(std::make_unique<QTranslator>()), m_englishPlurals(std::make_unique<QTranslator>()),
      m_toolkit(std::make_unique<QTranslator>())
{
}

// Defined here because the header only declares QTranslator, and unique_ptr needs the complete
// type to delete it.
WindowLanguage::~WindowLanguage() = default;

void WindowLanguage::install(int languageIndex, const QString &translationBase,
                             const std::function<void(const QString &line)> &log)
{
    // Installed before ours, so our catalogue is asked first.
    QCoreApplication::removeTranslator(m_toolkit.get());
    const QString toolkitName = toolkitCatalogueName(languageIndex);
    if (!toolkitName.isEmpty()) {
        if (m_toolkit->load(toolkitName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_toolkit.get());
        else
            log(QStringLiteral("retranslate failed to load Qt's ") + toolkitName);
    }
    // Removed even when the new language has no suffix; otherwise the previous language's texts
    // would stay in force.
    QCoreApplication::removeTranslator(m_translator.get());
    // Installed first, so the language's own catalogue wins over it.
    QCoreApplication::removeTranslator(m_englishPlurals.get());
    if (m_englishPlurals->load(translationBase + QStringLiteral("_en.qm")))
        QCoreApplication::installTranslator(m_englishPlurals.get());
    const QString suffix = translationSuffix(languageIndex);
    if (!suffix.isEmpty()) {
        const QString name = translationBase + suffix;
        if (m_translator->load(name))
            QCoreApplication::installTranslator(m_translator.get());
        else
            log(QStringLiteral("retranslate failed to load: ") + name);
    }
    QFont font = QApplication::font();
    // Works on a copy of the current font, so the family and style stay and the size alone follows
    // the language.
    font.setPointSize(applicationFontPointSize(languageIndex));
    QApplication::setFont(font);
    QLocale::setDefault(languageLocale(languageIndex));
}
