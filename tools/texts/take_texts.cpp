// wispet-take-texts TS...: brings the translations of .ts files up to the
// texts' own: in an English file each translation is its English source, in
// a Japanese one the Japanese that the code gives beside the text, in a
// translator comment "//: ja: ..." on the line before it. A text without
// such a comment keeps the translation it has; one that has none yet is
// named on standard error. Run after lupdate, by the build's `texts` target.
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>

namespace {

const QRegularExpression Message("<message>.*?</message>",
                                 QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression Source("<source>(.*?)</source>",
                                QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression Comment("<extracomment>(?:.*\\n)?ja: ([^\\n]*?)(?:\\n.*)?</extracomment>",
                                 QRegularExpression::DotMatchesEverythingOption);
const QRegularExpression Translation("<translation[^>]*>.*?</translation>|<translation[^>]*/>",
                                     QRegularExpression::DotMatchesEverythingOption);

// The message with its translation set, or as it was where the code gives none.
QString Taken(QString message, bool japanese, const QString& file) {
    QString translation;
    if (!japanese) {
        translation = Source.match(message).captured(1);
    } else if (const QRegularExpressionMatch ja = Comment.match(message); ja.hasMatch()) {
        translation = ja.captured(1).trimmed();
    } else {
        if (message.contains("type=\"unfinished\""))
            std::fprintf(stderr, "%s: no Japanese for \"%s\"\n", qPrintable(file),
                         qPrintable(Source.match(message).captured(1)));
        return message;
    }
    return message.replace(Translation, "<translation>" + translation + "</translation>");
}

}  // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read it\n", argv[i]);
            return 1;
        }
        const QString text = QString::fromUtf8(file.readAll());
        file.close();
        const bool japanese = text.contains("language=\"ja");
        QString taken;
        qsizetype at = 0;
        for (const QRegularExpressionMatch& message : Message.globalMatch(text)) {
            taken += text.mid(at, message.capturedStart() - at) +
                     Taken(message.captured(0), japanese, path);
            at = message.capturedEnd();
        }
        taken += text.mid(at);
        if (taken == text) continue;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(taken.toUtf8()) < 0) {
            std::fprintf(stderr, "%s: cannot write it\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
