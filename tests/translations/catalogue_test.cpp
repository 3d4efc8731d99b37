// The catalogues against the code: every text of the .ts files has a finished English
// translation with the same placeholders and no Chinese left in it; every text the game and
// the tools write is in the English catalogue built into the programs; and Chinese through Qt
// reads byte for byte as the texts the game and tool tests expect.

#include "catalogue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>
#include <string>
#include <vector>

#include "cipher/tool_words.h"
#include "language.h"
#include "words.h"

namespace kestrom::test {
namespace {

// One message of a .ts file.
struct Message {
    std::string context;
    bool numerus = false;  // a counted text, translated in plural forms
    QString source;
    QStringList forms;     // the translation, or its plural forms
    bool finished = true;  // not marked unfinished, vanished or obsolete
};

// The text of the element being read, up to its end tag; carriage returns are written as
// <byte value="xd"/> inside it.
QString readText(QXmlStreamReader& xml, QStringView element) {
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == element) break;
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == u"byte")
            text +=
                QChar(xml.attributes().value(QStringLiteral("value")).mid(1).toInt(nullptr, 16));
    }
    return text;
}

std::vector<Message> readTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    std::string context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") {
            context = xml.readElementText().toStdString();
        } else if (xml.name() == u"message") {
            Message& m = messages.emplace_back();
            m.context = context;
            m.numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            messages.back().source = readText(xml, u"source");
        } else if (xml.name() == u"translation") {
            messages.back().finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
            if (!messages.back().numerus) messages.back().forms << readText(xml, u"translation");
        } else if (xml.name() == u"numerusform") {
            messages.back().forms << readText(xml, u"numerusform");
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::set<std::string> placeholders(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%[1-9n]"));
    std::set<std::string> found;
    for (const auto& m : mark.globalMatch(text)) found.insert(m.captured().toStdString());
    return found;
}

bool hasChinese(const QString& text) {
    for (const QChar c : text)
        if ((c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
            (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF))
            return true;
    return false;
}

class CatalogueFile : public ::testing::TestWithParam<const char*> {};

TEST_P(CatalogueFile, EveryTextHasAFinishedEnglishTranslation) {
    const auto messages =
        readTs(QStringLiteral(KESTROM_TRANSLATIONS_DIR "/%1_en.ts").arg(GetParam()));
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
        SCOPED_TRACE(m.context + ": " + m.source.toStdString());
        EXPECT_TRUE(m.finished) << "unfinished or obsolete";
        ASSERT_FALSE(m.forms.isEmpty()) << "no translation";
        for (const QString& form : m.forms) {
            EXPECT_FALSE(form.trimmed().isEmpty()) << "empty translation";
            EXPECT_EQ(placeholders(form), placeholders(m.source)) << form.toStdString();
            EXPECT_FALSE(hasChinese(form)) << form.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, CatalogueFile, ::testing::Values("kestrom", "tools"));

// Every text the toolkit-free code asks its language for, as written in the code.
struct Asked {
    std::vector<CatalogueText> plain, counted;
};

Language recording(Asked& asked) {
    return {[&asked](const CatalogueText& t) {
                asked.plain.push_back(t);
                return std::string(t.source);
            },
            [&asked](const CatalogueText& t, long) {
                asked.counted.push_back(t);
                return std::string(t.source);
            }};
}

Asked gameTexts() {
    Asked asked;
    const Words words = wordsIn(recording(asked));
    for (const CountedWords* counted :
         {&words.discCountEntry, &words.congratulation, &words.fewestMoves, &words.nextMove})
        (*counted)(2);
    return asked;
}

Asked toolTexts() {
    Asked asked;
    for (auto d : {cipher::Direction::Encrypt, cipher::Direction::Decrypt})
        cipher::toolWordsIn(recording(asked), d);
    return asked;
}

struct Program {
    const char* catalogue;
    Asked (*texts)();
};

class BuiltCatalogue : public ::testing::TestWithParam<Program> {};

TEST_P(BuiltCatalogue, TranslatesEveryTextTheCodeWrites) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/translations/%1_en.qm").arg(GetParam().catalogue)));
    const Asked asked = GetParam().texts();
    ASSERT_GT(asked.plain.size(), 10u);
    for (const CatalogueText& t : asked.plain)
        EXPECT_FALSE(english.translate(t.context, t.source).isEmpty())
            << t.context << ": " << t.source;
    for (const CatalogueText& t : asked.counted)
        for (int n : {1, 2, 7})
            EXPECT_TRUE(english.translate(t.context, t.source, nullptr, n).contains(u"%n"))
                << t.context << ": " << t.source << " for " << n;
}

INSTANTIATE_TEST_SUITE_P(Programs, BuiltCatalogue,
                         ::testing::Values(Program{"kestrom", gameTexts},
                                           Program{"tools", toolTexts}),
                         [](const auto& info) { return std::string(info.param.catalogue); });

// Under a Chinese locale the programs translate through Qt with Qt's own Chinese installed:
// every text must come out exactly as the source the tests check.
TEST(ChineseThroughQt, ReadsExactlyAsTheSource) {
    installTranslations("kestrom");
    const Language& qt = installedLanguage();
    const Language& source = sourceLanguage();
    Asked asked = gameTexts();
    const Asked tools = toolTexts();
    asked.plain.insert(asked.plain.end(), tools.plain.begin(), tools.plain.end());
    for (const CatalogueText& t : asked.plain) EXPECT_EQ(qt.text(t), source.text(t)) << t.source;
    for (const CatalogueText& t : asked.counted)
        for (long n : {1, 2, 1023}) EXPECT_EQ(qt.counted(t, n), source.counted(t, n)) << t.source;
    EXPECT_EQ(source.counted(asked.counted.at(0), 10), "10个盘子");
}

// Patterns filled for another word order, and values that look like placeholders.
TEST(Fill, PutsEachValueWhereItsNumberStands) {
    EXPECT_EQ(fill("第%1次：把第%2号盘子从%3号柱移到%4号柱", {"12", "3", "1", "2"}),
              "第12次：把第3号盘子从1号柱移到2号柱");
    EXPECT_EQ(fill("disc %2 moves %1, from %3", {"first", "7", "peg 1"}),
              "disc 7 moves first, from peg 1");
    EXPECT_EQ(fill("%1 and %1", {"x"}), "x and x");
    EXPECT_EQ(fill("path %1 (%2)", {"/tmp/%2%1.txt", "gone"}), "path /tmp/%2%1.txt (gone)");
    EXPECT_EQ(fill("%3 is missing, 100% sure, %n stays, ends in %", {"a"}),
              "%3 is missing, 100% sure, %n stays, ends in %");
}

}  // namespace
}  // namespace kestrom::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
