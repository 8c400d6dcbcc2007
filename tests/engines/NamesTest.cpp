#include <schemakit/engines/ConnectionString.h>
#include <schemakit/engines/ZBDB.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace schemakit;
using namespace Qt::StringLiterals;

TEST(EngineNames, DefaultMaskMatchesEveryNameDottedOrNot)
{
    for (const char* name : {"customers", "sales.2024", "a.b.c", ".hidden", "x", "", "Straße"}) {
        EXPECT_TRUE(MatchesMask(QString::fromUtf8(name), u"*.*")) << name;
        EXPECT_TRUE(MatchesMask(QString::fromUtf8(name), u"")) << name;
    }
}

TEST(EngineNames, MasksFollowFileNameWildcards)
{
    struct Case {
        const char* name;
        const char* mask;
        bool match;
    };
    // clang-format off
    const Case cases[] = {
        {"orders", "order*", true},     {"order_items", "order*", true}, {"customers", "order*", false},
        {"ORDERS", "order?", true},     {"orders", "??rders", false},    {"customers", "cust*.*", true},
        {"cust.old", "cust*.*", true},  {"orders", "cust*.*", false},    {"sales.db", "*.DB", true},
        {"sales", "*.db", false},       {"t1", "t[0-9]", true},          {"tx", "t[0-9]", false},
        {"tx", "t[!0-9]", true},        {"d", "[abc]", false},           {"[x", "[x", true},
        {"abcab", "*ab", true},         {"aaab", "*a*b", true},          {"ab", "*a*c", false},
        {"", "*", true},                {"", "?", false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MatchesMask(QString::fromLatin1(c.name), QString::fromLatin1(c.mask)), c.match)
            << c.name << " ~ " << c.mask;

    // Many stars against a long name that almost matches must not take
    // exponential time.
    const QString name(20000, u'a');
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(MatchesMask(name, u"*a*a*a*a*a*a*a*a*b"));
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(EngineNames, QuotingKeepsEveryNameOneIdentifier)
{
    EXPECT_EQ(QuoteIdentifier(u"sales.2024"), u"\"sales.2024\""_s);
    EXPECT_EQ(QuoteIdentifier(u"x\"; DROP TABLE t; --"), u"\"x\"\"; DROP TABLE t; --\""_s);
    EXPECT_TRUE(TableNameLess(u"alpha", u"Beta"));
    EXPECT_TRUE(TableNameLess(u"Alpha", u"alpha"));
    EXPECT_FALSE(TableNameLess(u"alpha", u"alpha"));
}

TEST(EngineConnectionString, PostgresIsRecognisedByItsSchemeOrALibpqKeyword)
{
    for (const char* text : {"postgresql://localhost/sales", "POSTGRES://u@h", "  dbname = sales", "service=x"})
        EXPECT_TRUE(IsPgConnectionString(QString::fromLatin1(text))) << text;
    for (const char* text :
         {"/tmp/sales.db", "data=1.db", "file:sales.db?mode=ro", "C:\\x.db", "hostname=x", "postgresql:/x", ""})
        EXPECT_FALSE(IsPgConnectionString(QString::fromLatin1(text))) << text;
}

TEST(EngineConnectionString, KeywordValueFormResolvesQuotesEscapesAndRepeats)
{
    const TPgConnectionParams p =
        ParsePgConnectionString(u"host=127.0.0.1 port = 5433 dbname='my db' user=report password='it\\'s \\\\ x' "
                                u"sslmode=disable options='-c search_path=s1' dbname=sales sslmode=prefer");
    EXPECT_EQ(p.Host, u"127.0.0.1"_s);
    EXPECT_EQ(p.Port, 5433);
    EXPECT_EQ(p.DatabaseName, u"sales"_s); // the last one counts
    EXPECT_EQ(p.UserName, u"report"_s);
    EXPECT_EQ(p.Password, u"it's \\ x"_s);
    EXPECT_EQ(p.ConnectOptions(), u"sslmode='prefer';options='-c search_path=s1'"_s);

    // A port that is not one number goes to libpq to judge, as an option.
    const TPgConnectionParams multi = ParsePgConnectionString(u"host=a,b port=5432,5433");
    EXPECT_EQ(multi.Port, -1);
    EXPECT_EQ(multi.ConnectOptions(), u"port='5432,5433'"_s);

    for (const char* bad : {"host", "host=x dbname", "password='open", "=x"})
        EXPECT_THROW(ParsePgConnectionString(QString::fromLatin1(bad)), Exception) << bad;
}

TEST(EngineConnectionString, UriFormDecodesUserHostPortDatabaseAndParameters)
{
    const TPgConnectionParams p = ParsePgConnectionString(
        u"postgresql://rep%40ort:p%3Ass@db.example.com:6543/sales%20db?sslmode=require&application_name=sk");
    EXPECT_EQ(p.UserName, u"rep@ort"_s);
    EXPECT_EQ(p.Password, u"p:ss"_s);
    EXPECT_EQ(p.Host, u"db.example.com"_s);
    EXPECT_EQ(p.Port, 6543);
    EXPECT_EQ(p.DatabaseName, u"sales db"_s);
    EXPECT_EQ(p.ConnectOptions(), u"sslmode='require';application_name='sk'"_s);

    const TPgConnectionParams v6 = ParsePgConnectionString(u"postgres://[::1]:5432/x?options=-csearch_path%3Ds1");
    EXPECT_EQ(v6.Host, u"::1"_s);
    EXPECT_EQ(v6.Port, 5432);
    EXPECT_EQ(v6.Options.value(0).second, u"-csearch_path=s1"_s);
    EXPECT_EQ(ParsePgConnectionString(u"postgresql://%2Fvar%2Frun%2Fpostgresql/db").Host, u"/var/run/postgresql"_s);
    EXPECT_EQ(ParsePgConnectionString(u"postgresql://h1:1,h2:2/db").ConnectOptions(), u"port='1,2'"_s);

    for (const char* bad : {"postgresql://h/db?sslmode", "postgresql://[::1/db", "postgresql://h/%zz"})
        EXPECT_THROW(ParsePgConnectionString(QString::fromLatin1(bad)), Exception) << bad;
}

TEST(EngineConnectionString, OptionsTheDriverWouldAlterAreRefused)
{
    // Qt's driver turns every ';' of the options into a blank; passwords do not
    // travel in the options, so they may hold one.
    EXPECT_THROW(ParsePgConnectionString(u"dbname=x application_name='a;b'").ConnectOptions(), Exception);
    EXPECT_EQ(ParsePgConnectionString(u"dbname=x password='a;b'").Password, u"a;b"_s);
}
