#pragma once
// The language in force: the program's catalogue, the English plural forms
// and Qt's own texts installed as translators, the application's font and
// the default locale of the language.
#include <QString>
#include <functional>
#include <memory>

class QTranslator;

class WindowLanguage
{
public:
    WindowLanguage();
    ~WindowLanguage();

    // A catalogue that cannot be loaded leaves its line in the log and the
    // texts in English.
    void install(int languageIndex, const QString &translationBase,
                 const std::function<void(const QString &line)> &log);

private:
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_englishPlurals; // "1 row", "2 rows": English has no other catalogue
    std::unique_ptr<QTranslator> m_toolkit;        // Qt's own texts: standard buttons, file chooser
};
