#pragma once
// The text file of a report or journal that the device streams (with the
// rule for file names made of device texts).

#include "catalogue/filenamepart.h"
#include "link/questions.h"

#include <QObject>
#include <QString>
#include <functional>

// Turns the report or journal text that a device sends into the lines of a
// text file: only the lines marked N, B and Q are kept, B lines re-padded
// to the printer line width of the device's model.
class CSdHelper : public QObject
{
    Q_OBJECT
public:
    using TextDecoder = std::function<QString(const QByteArray &)>;
    using StatusSink = std::function<void(const QString &)>;

    // Width of the device's printer line (its model's); 0: no formatting,
    // as without a selected device.
    explicit CSdHelper(int lineWidth);
    ~CSdHelper() override;

    int lineWidth() const { return m_lineWidth; }
    // Device bytes to text: Latin-1 unless the caller gives the device's code page.
    void setDecoder(TextDecoder decoder) { m_decoder = std::move(decoder); }

    // A save chooser (with overwrite confirmation) for another file, asked
    // through questions; "" when cancelled.
    static QString selectFile(const QString &folder, const Questions &questions);
    void formatOutputLine(QString &line) const;
    void formatDocHeader(QString &text) const;
    // 0 written, 201 the user gave up choosing another file (or nobody was
    // asked whether to overwrite), 211 the file cannot be opened (the user
    // has been told through questions).
    int saveTextToFile(const QByteArray &data, QString &fileName, const QString &folder, const Questions &questions,
                       const StatusSink &status = {});

    static void formatOutputLine(QString &line, int width);

private:
    int m_lineWidth = 0;
    TextDecoder m_decoder;
};
