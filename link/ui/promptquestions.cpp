/*
 * Builds a set of callbacks that pass a library's questions to the program's prompts and translate
 * the answers. Each callback looks up prompts() when it is called, so a Questions object made
 * earlier still reaches the prompts in force at that moment.
 */
#include "link/ui/promptquestions.h"

#include "link/prompts.h"
#include "link/wserial.h"

// Buttons cross this boundary as plain integers, so the two OK values must agree.
static_assert(Questions::okButton == int(Prompts::Ok));

Questions promptQuestions()
{
    Questions q;
    q.password = [](QString *typed) { return prompts()->password(typed); };
    q.codes = [](QString *action, QString *control, QString *service) {
        return prompts()->codes(action, control, service);
    };
    q.busy = [](const QString &text) {
        const Prompts::Button choice =
            prompts()->information(text, text + QStringLiteral("\n\n") + WSerial::tr("Do you want to wait extra time?"),
                                   Prompts::Yes | Prompts::YesToAll | Prompts::No, Prompts::Yes);
        if (choice == Prompts::YesToAll)
            return Questions::Busy::WaitAlways;
        // Any answer other than the two kinds of yes means giving up.
        return choice == Prompts::Yes ? Questions::Busy::Wait : Questions::Busy::GiveUp;
    };
    q.notice = [](const QString &title, const QString &text) { prompts()->critical(title, text, Prompts::Ok); };
    q.box = [](Questions::Box kind, const QString &title, const QString &text, int buttons, int defaultButton) {
        const auto button = Prompts::Button(defaultButton);
        switch (kind) {
        case Questions::Box::Information: return int(prompts()->information(title, text, buttons, button));
        case Questions::Box::Critical: return int(prompts()->critical(title, text, buttons, button));
        case Questions::Box::Question: return int(prompts()->question(title, text, buttons, button));
        }
        // Reached only if kind holds none of the three listed values.
        return int(Prompts::NoButton);
    };
    q.file = [](const ChooserRequest &request) { return prompts()->choose(request); };
    return q;
}
