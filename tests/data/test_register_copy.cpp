// A register moved between this PC's file and the register under test (a server register when
// the tests run on a server), its backups, and the names a server is given by.
#include "data/complete_file.h"
#include "data/database.h"
#include "data/database_copy.h"
#include "data/register_copy.h"
#include "data/register_location.h"
#include "data/sql_engine.h"
#include "data/table_writer.h"
#include "data/tables.h"
#include "testing.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A bank, a cheque drawn on it with a 15-digit amount, its ledger line and an expense.
void fill(Database& database)
{
    qint64 bank = -1;
    QVERIFY(TableWriter(database, BankTable::Name).insert({{BankTable::BankName, QStringLiteral("ملت")}}, &bank));
    qint64 second = -1;
    QVERIFY(TableWriter(database, BankTable::Name).insert({{BankTable::BankName, QStringLiteral("کشاورزی")}}, &second));
    QVERIFY(TableWriter(database, ChequeTable::Name)
                .insert({{ChequeTable::BankKey, second},
                         {ChequeTable::Date, QStringLiteral("1403/05/01")},
                         {ChequeTable::Description, QStringLiteral("علی رضایی")},
                         {ChequeTable::Amount, 999999999999999LL}}));
    QVERIFY(TableWriter(database, LedgerTable::Name)
                .insert({{LedgerTable::BankId, second}, {LedgerTable::Credit, 999999999999999LL}}));
    QVERIFY(TableWriter(database, ExpenseTable::Name).insert({{ExpenseTable::Amount, QStringLiteral("1,250,000")}}));
}

} // namespace

class TestRegisterCopy : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void serverNamesAreReadAsLibpqReadsThem()
    {
        RegisterLocation location;
        QString error;
        QVERIFY(RegisterLocation::parse(
            QStringLiteral("postgresql://ali%40shop:p%C3%A4ss@db.example:6543/cheques?sslmode=verify-full&"
                           "application_name=front%20desk"),
            &location, &error));
        QVERIFY(location.server);
        QCOMPARE(location.user, QStringLiteral("ali@shop"));
        QCOMPARE(location.password, QStringLiteral("päss"));
        QCOMPARE(location.host, QStringLiteral("db.example"));
        QCOMPARE(location.port, 6543);
        QCOMPARE(location.database, QStringLiteral("cheques"));
        QCOMPARE(location.connectOptions(),
                 QStringLiteral("sslmode=verify-full;application_name='front desk';connect_timeout=5"));
        // What is stored keeps the options and never the password.
        QVERIFY(!location.uri().contains(QStringLiteral("p%C3%A4ss")));
        QVERIFY(location.uri().contains(QStringLiteral("sslmode=verify-full")));
        RegisterLocation again;
        QVERIFY(RegisterLocation::parse(location.uri(), &again, &error));
        QCOMPARE(again.user, location.user);
        QVERIFY(again.password.isEmpty());

        QVERIFY(RegisterLocation::parse(QStringLiteral("postgres:///cheques?host=/run/postgresql&port=5433"), &location,
                                        &error));
        QCOMPARE(location.host, QStringLiteral("/run/postgresql"));
        QCOMPARE(location.port, 5433);
        // A quote in a value cannot end the value early and add an option of its own.
        QVERIFY(RegisterLocation::parse(QStringLiteral("postgresql://h/d?application_name=x%27%20sslmode%3Ddisable"),
                                        &location, &error));
        QCOMPARE(location.connectOptions(),
                 QStringLiteral("application_name='x\\' sslmode=disable';connect_timeout=5"));

        for (const char* wrong :
             {"postgresql://host", "mysql://host/db", "postgresql://host:99999/db", "postgresql://host/db?bad-key=1"}) {
            error.clear();
            QVERIFY2(!RegisterLocation::parse(QString::fromLatin1(wrong), &location, &error), wrong);
            QVERIFY(error.contains(QString::fromLatin1(wrong)));
        }
    }

    // This PC's file into the register under test and back: every row, with the bank keys that
    // the cheques and ledger lines refer to, and the check's figures in the report.
    void aRegisterMovesBothWaysIntoEmptyRegistersOnly()
    {
        QTemporaryDir here;
        Database local(here.path());
        QCOMPARE(local.open(), Database::OpenResult::Created);
        fill(local);
        // A bank removed before the move leaves a gap in the keys, which the move keeps.
        QVERIFY(TableWriter(local, BankTable::Name).remove(1));

        TestDatabase data;
        QStringList report;
        QString error;
        QVERIFY2(RegisterCopy::copy(local, data.db(), RegisterCopy::Target::MustBeEmpty, &report, &error),
                 qPrintable(error));
        QCOMPARE(report.size(), 6);
        QCOMPARE(report.at(0), QStringLiteral("T1: 1 ردیف، جمع Mab 999,999,999,999,999"));
        QCOMPARE(report.at(5), QStringLiteral("T6: 1 ردیف، جمع MB 1,250,000"));
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT Id FROM T3")).toLongLong(), 2);
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT PD FROM T1")).toLongLong(), 2);
        // New rows are given keys after the copied ones.
        qint64 next = -1;
        QVERIFY(
            TableWriter(data.db(), BankTable::Name).insert({{BankTable::BankName, QStringLiteral("تجارت")}}, &next));
        QCOMPARE(next, 3);

        // A register that holds anything is never written into.
        QVERIFY(!RegisterCopy::copy(local, data.db(), RegisterCopy::Target::MustBeEmpty, &report, &error));
        QVERIFY2(error.contains(QStringLiteral("خالی نیست")), qPrintable(error));
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT COUNT(*) FROM T1")).toInt(), 1);

        QTemporaryDir back;
        Database returned(back.path());
        QCOMPARE(returned.open(), Database::OpenResult::Created);
        QVERIFY2(RegisterCopy::copy(data.db(), returned, RegisterCopy::Target::MustBeEmpty, &report, &error),
                 qPrintable(error));
        QCOMPARE(scalar(returned, QStringLiteral("SELECT group_concat(Id) FROM T3")).toString(), QStringLiteral("2,3"));
        QCOMPARE(RegisterCopy::figures(returned, &error).at(3),
                 QStringLiteral("T4: 1 ردیف، جمع bed 0، جمع bes 999,999,999,999,999، جمع sum 0"));
    }

    // A server holds whole numbers in its amount columns: a file with a text there does not move,
    // and nothing of it is left behind.
    void aRowTheServerRefusesLeavesTheTargetEmpty()
    {
        if (!testsOnServer())
            QSKIP("the local file takes any text");
        QTemporaryDir here;
        Database local(here.path());
        QCOMPARE(local.open(), Database::OpenResult::Created);
        fill(local);
        QVERIFY(TableWriter(local, ArchiveTable::Name).insert({{ArchiveTable::Amount, QStringLiteral("نامعلوم")}}));
        TestDatabase data;
        QString error;
        QVERIFY(!RegisterCopy::copy(local, data.db(), RegisterCopy::Target::MustBeEmpty, nullptr, &error));
        QVERIFY2(error.contains(QStringLiteral("ردیف 1 جدول T2")), qPrintable(error));
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT COUNT(*) FROM T1")).toInt(), 0);
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT COUNT(*) FROM T3")).toInt(), 0);
    }

    // Every backup is a local register file, whichever engine it was taken from, and restores.
    void backupsAreLocalFilesAndRestoreInOneStep()
    {
        TestDatabase data;
        fill(data.db());
        QTemporaryDir folder;
        const QString backup = folder.filePath(QStringLiteral("14030501.bak"));
        QString error;
        QVERIFY2(DatabaseCopy::backup(data.db(), backup, &error), qPrintable(error));
        QVERIFY2(DatabaseCopy::isDatabaseFile(backup, &error), qPrintable(error));

        QVERIFY(TableWriter(data.db(), ChequeTable::Name).insert({{ChequeTable::Amount, 5}}));
        QVERIFY2(DatabaseCopy::restore(data.db(), backup, &error), qPrintable(error));
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT COUNT(*) FROM T1")).toInt(), 1);
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT SH FROM T1")).toString(), QStringLiteral("علی رضایی"));

        // A file that is no register is refused before anything of the register is touched.
        const QString foreign = folder.filePath(QStringLiteral("notes.bak"));
        QVERIFY(CompleteFile::writeAll(foreign, QByteArray("SQLite format 3\0 and then nothing", 33)));
        QVERIFY(!DatabaseCopy::restore(data.db(), foreign, &error));
        QCOMPARE(scalar(data.db(), QStringLiteral("SELECT COUNT(*) FROM T1")).toInt(), 1);
    }

    // A database that holds other tables is no register: refused, and left as it was.
    void aForeignServerDatabaseIsRefusedAndLeftAlone()
    {
        if (!testsOnServer())
            QSKIP("the local file's check is tested with the files");
        ServerTestDatabase server;
        {
            Database other(QString(), server.location());
            QCOMPARE(other.open(), Database::OpenResult::Created);
            QSqlQuery query(other.connection());
            QVERIFY(query.exec(QStringLiteral("ALTER TABLE t6 DROP COLUMN noh")));
        }
        Database again(QString(), server.location());
        QCOMPARE(again.open(), Database::OpenResult::Failed);
        QVERIFY2(again.errorText().contains(QStringLiteral("T6")) && again.errorText().contains(QStringLiteral("Noh")),
                 qPrintable(again.errorText()));
    }
};

QTEST_GUILESS_MAIN(TestRegisterCopy)
#include "test_register_copy.moc"
