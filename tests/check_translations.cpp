// check_translations [--complete] FILE.ts...: checks the editor's translation files.
// Always: every finished translation keeps its source's place markers (%1..%99 and %n), since
// a lost or mistyped marker drops a name or a number from what the person reads.
// With --complete: no message may be unfinished, obsolete or vanished, so that a new text
// cannot reach a release untranslated.
// Prints each fault as FILE: CONTEXT: "SOURCE": what is wrong; exits 1 when there is one.
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

QStringList markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(n|L?[0-9]{1,2})"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found << it.next().captured(1);
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

struct Message {
    QString context;
    QString source;
    QString type;  // the translation's type attribute: empty when finished
    QStringList forms;
};

class Checker {
public:
    explicit Checker(bool complete) : complete_(complete) {}

    void checkFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fault(path, {}, QStringLiteral("cannot be read: ") + file.errorString());
            return;
        }
        QXmlStreamReader xml(&file);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    message = Message{context, {}, {}, {}};
                } else if (name == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (name == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
                        message.forms << xml.text().toString();
                    }
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        message.forms << xml.readElementText();
                    }
                } else if (name == QLatin1String("numerusform")) {
                    message.forms << xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                checkMessage(path, message);
            }
        }
        if (xml.hasError()) {
            fault(path, {}, QStringLiteral("is not well-formed XML: ") + xml.errorString());
        }
    }

    int faults() const { return faults_; }

private:
    void checkMessage(const QString& path, const Message& m) {
        if (!m.type.isEmpty()) {
            if (complete_) {
                fault(path, m, QStringLiteral("is ") + m.type);
            }
            return;
        }
        if (m.forms.isEmpty()) {
            fault(path, m, QStringLiteral("has an empty translation"));
            return;
        }
        const QStringList expected = markers(m.source);
        for (const QString& form : m.forms) {
            // A one-form language may spell the count out ("bir"), but nothing else may go.
            QStringList have = markers(form);
            QStringList want = expected;
            if (!have.contains(QStringLiteral("n"))) {
                want.removeAll(QStringLiteral("n"));
            }
            if (have != want) {
                fault(path, m,
                      QStringLiteral("translation \"%1\" has the markers %2, the source %3")
                          .arg(form, have.join(','), expected.join(',')));
            }
        }
    }

    void fault(const QString& path, const Message& m, const QString& what) {
        ++faults_;
        const QString where =
            m.context.isEmpty() ? path : QStringLiteral("%1: %2: \"%3\"").arg(path, m.context, m.source);
        std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(what));
    }

    bool complete_;
    int faults_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool complete = files.removeAll(QStringLiteral("--complete")) > 0;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: check_translations [--complete] FILE.ts...\n");
        return 2;
    }
    Checker checker(complete);
    for (const QString& file : files) {
        checker.checkFile(file);
    }
    std::printf("%d fault(s) in %lld file(s)\n", checker.faults(), static_cast<long long>(files.size()));
    return checker.faults() == 0 ? 0 : 1;
}
