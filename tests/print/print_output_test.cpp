// Printer output against real peers: files, pseudo-terminals made by socat,
// a private CUPS scheduler with a raw queue, and the Qt printing surface.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "labels/label_messages.h"
#include "labels/printer_output.h"
#include "platform/core/app_error.h"
#include "platform/print/device_output.h"
#include "platform/print/print_error.h"
#include "platform/print/qprinter_surface.h"
#include "platform/print/spooler.h"
#include "tests/support/private_cups.h"
#include "tests/support/pty_pair.h"
#include "tests/support/qt_printers.h"

using namespace quelt::print;

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DeviceOutput, FileIsCreatedOrTruncatedAndWrittenWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("label.prn"));
    WriteToDevice(path, QByteArray(100000, 'x'));
    WriteToDevice(path, "^XA^XZ\r\n");
    EXPECT_EQ(readFile(path), QByteArray("^XA^XZ\r\n"));

    try {
        WriteToDevice(dir.filePath(QStringLiteral("missing/folder/label.prn")), "x");
        FAIL() << "no error";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Open);
    }
}

TEST(DeviceOutput, PseudoTerminalReceivesEveryByteAndAVanishedOneIsAWriteError)
{
    quelt::test::PtyPair pty;
    ASSERT_TRUE(QFile::exists(pty.a)) << "socat did not start";
    const int reader = ::open(pty.b.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY);
    ASSERT_GE(reader, 0);
    QByteArray payload;
    for (int i = 0; i < 20000; ++i)
        payload += "^FD" + QByteArray::number(i) + "^FS";
    QByteArray got;
    std::thread drain([&] {
        char buf[4096];
        while (got.size() < payload.size()) {
            const ssize_t n = ::read(reader, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, n);
        }
    });
    WriteToDevice(pty.a, payload);
    drain.join();
    ::close(reader);
    EXPECT_EQ(got.size(), payload.size());
    EXPECT_EQ(got, payload);

    // The device goes away while open: the write fails, it is not reported as sent.
    DeviceWriter writer;
    writer.Open(pty.a);
    pty.socat.kill();
    pty.socat.waitForFinished();
    try {
        for (int i = 0; i < 64; ++i)
            writer.Write(QByteArray(65536, 'z'));
        FAIL() << "writes to a vanished terminal succeeded";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Write);
    }
}

// A printer reached through a FIFO whose reader goes away between two
// writes of a label: the second write fails like any other write, and the
// process (the host) goes on, its signal mask as it was.
TEST(DeviceOutput, AReaderThatGoesAwayIsAWriteFailureNotTheEndOfTheProcess)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("impressora"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    DeviceWriter writer;
    writer.Open(fifo);
    writer.Write("^XA^FDCAIXA 1");
    char taken[64];
    EXPECT_EQ(::read(reader, taken, sizeof taken), 13);
    ::close(reader);
    try {
        writer.Write("^FS^XZ");
        FAIL() << "a write with nobody reading succeeded";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Write);
        EXPECT_TRUE(e.detail().contains(fifo)) << e.detail().toStdString();
    }
    writer.Close();

    sigset_t pending, mask;
    ASSERT_EQ(::sigpending(&pending), 0);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "the broken pipe's signal was left waiting";
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, nullptr, &mask), 0);
    EXPECT_EQ(sigismember(&mask, SIGPIPE), 0) << "SIGPIPE stayed blocked";
}

// A writer that waits for a device which never takes the label.
class DeviceDeadline : public ::testing::Test {
protected:
    void SetUp() override { SetWriteDeadline(std::chrono::milliseconds(300)); }
    void TearDown() override { SetWriteDeadline(std::chrono::milliseconds(0)); }
    QTemporaryDir dir;
};

TEST_F(DeviceDeadline, AFifoWithoutReaderOrThatNeverReadsIsATimeoutNotAHang)
{
    const QString fifo = dir.filePath(QStringLiteral("impressora"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    try {
        WriteToDevice(fifo, "^XA^XZ");
        FAIL() << "a FIFO without a reader took the label";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Timeout) << e.detail().toStdString();
    }

    // A reader that never reads: the pipe fills and the rest never goes.
    const int reader = ::open(fifo.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    try {
        WriteToDevice(fifo, QByteArray(4 << 20, 'x'));
        FAIL() << "a FIFO nobody reads took 4 MiB";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Timeout) << e.detail().toStdString();
    }
    ::close(reader);
}

TEST_F(DeviceDeadline, AWindowsNameIsNeverCreatedAsAFile)
{
    const DeviceTarget lpt = DeviceFor(QStringLiteral("lpt2:"));
    EXPECT_EQ(lpt.path, QStringLiteral("/dev/lp1"));
    EXPECT_TRUE(lpt.alias);
    EXPECT_EQ(DeviceFor(QStringLiteral("LPT5")).path, QStringLiteral("/dev/lp4"));
    if (QFileInfo::exists(lpt.path))
        GTEST_SKIP() << "this machine has " << lpt.path.toStdString();
    EXPECT_THROW(WriteToDevice(QStringLiteral("LPT2"), "^XA^XZ"), PrintError);
    EXPECT_FALSE(QFileInfo::exists(lpt.path));
}

// Device names open only existing character devices: a Windows name beyond
// the first four or a device path that is not there is a failure, and
// nothing is created, neither under /dev nor in the current folder.
TEST_F(DeviceDeadline, ADeviceNameThatIsNotThereIsAFailureAndNeverAFile)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString& porta : {QStringLiteral("COM57"), QStringLiteral("LPT9"), QStringLiteral("lpt12:"),
                                 QStringLiteral("COM0"), QStringLiteral("/dev/ttyUSB7"), QStringLiteral("/dev/quelt_lp9")}) {
        const QString device = DeviceFor(porta).path;
        if (QFileInfo::exists(device)) {
            ADD_FAILURE() << "this machine has " << device.toStdString() << "; the case says nothing";
            continue;
        }
        try {
            WriteToDevice(porta, "^XA^FDCAIXA^FS^XZ");
            ADD_FAILURE() << porta.toStdString() << " was reported as printed";
        } catch (const PrintError& e) {
            EXPECT_EQ(e.stage(), PrintStage::Open) << porta.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(device)) << device.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    QDir::setCurrent(previous);
}

// A file destination in a folder others may write to: a link planted there
// never leads the label onto another file (the label command may run as
// root), a file of another user or with another name is never emptied, and
// a new file is created only where nothing was.
TEST_F(DeviceDeadline, AFileDestinationIsNeverReachedThroughALinkNorAnotherUsersFile)
{
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString alvo = dir.filePath(QStringLiteral("config_do_sistema"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo importante\n");
    }
    const QString link = dir.filePath(QStringLiteral("etiqueta.prn"));
    ASSERT_TRUE(QFile::link(alvo, link));
    const QString outroDono = dir.filePath(QStringLiteral("do_outro.prn"));
    {
        QFile f(outroDono);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("do outro\n");
    }
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(outroDono).constData(), 65534, 65534), 0);
    }
    const QString duasVezes = dir.filePath(QStringLiteral("dois_nomes.prn"));
    ASSERT_TRUE(QFile::copy(alvo, duasVezes));
    ASSERT_EQ(::link(QFile::encodeName(duasVezes).constData(), QFile::encodeName(dir.filePath("outro_nome")).constData()), 0);

    for (const QString& destino : {link, duasVezes}) {
        EXPECT_THROW(WriteToDevice(destino, "^XA^XZ"), PrintError) << destino.toStdString();
    }
    if (root) {
        EXPECT_THROW(WriteToDevice(outroDono, "^XA^XZ"), PrintError);
    }
    EXPECT_EQ(readFile(alvo), QByteArray("conteudo importante\n"));
    EXPECT_EQ(readFile(duasVezes), QByteArray("conteudo importante\n"));
    EXPECT_EQ(readFile(outroDono), QByteArray("do outro\n"));

    // A dangling link is not followed to create its target.
    const QString pendente = dir.filePath(QStringLiteral("pendente.prn"));
    const QString criado = dir.filePath(QStringLiteral("criado_pelo_link"));
    ASSERT_TRUE(QFile::link(criado, pendente));
    EXPECT_THROW(WriteToDevice(pendente, "^XA^XZ"), PrintError);
    EXPECT_FALSE(QFileInfo::exists(criado));

    // Where nothing was, the label is a new file of the user's own.
    const QString novo = dir.filePath(QStringLiteral("novo.prn"));
    WriteToDevice(novo, "^XA^XZ\r\n");
    EXPECT_EQ(readFile(novo), QByteArray("^XA^XZ\r\n"));
    EXPECT_EQ(QFileInfo(novo).ownerId(), ::geteuid());
}

class Spooler : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sink = new quelt::test::TcpSink;
        cups = new quelt::test::PrivateCups;
        office = new quelt::test::TcpSink;
        ready = cups->running() && cups->addRawQueue(QStringLiteral("Zebra_Generic_Expedicao"), *sink)
                && cups->addRawQueue(QStringLiteral("Fechada_GENERIC"), *sink) && cups->reject(QStringLiteral("Fechada_GENERIC"))
                && cups->addRawQueue(QStringLiteral("Escritorio"), *office) && cups->setDefault(QStringLiteral("Escritorio"));
        if (!ready)
            problem = cups->error().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete cups;
        delete sink;
        delete office;
    }
    void SetUp() override { ASSERT_TRUE(ready) << problem; }

    static inline quelt::test::TcpSink* sink = nullptr;
    static inline quelt::test::TcpSink* office = nullptr;  // the default printer, never meant for labels
    static inline quelt::test::PrivateCups* cups = nullptr;
    static inline bool ready = false;
    static inline std::string problem;
};

TEST_F(Spooler, RawJobReachesTheFirstQueueWhoseNameContainsTheText)
{
    EXPECT_TRUE(InstalledPrinters().contains(QStringLiteral("Zebra_Generic_Expedicao")));
    const int job = SendRawJob(QStringLiteral("generic_exp"), "^XA^FDCAIXA 42^FS^XZ");
    EXPECT_GT(job, 0);
    EXPECT_EQ(CurrentPrinterName(), QStringLiteral("Zebra_Generic_Expedicao"));
    EXPECT_TRUE(sink->waitFor("^XA^FDCAIXA 42^FS^XZ")) << sink->received().toStdString();
}

TEST_F(Spooler, RefusedJobIsAFailure)
{
    try {
        SendRawJob(QStringLiteral("fechada"), "^XA^XZ");
        FAIL() << "a queue that rejects jobs accepted one";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Spooler);
        EXPECT_TRUE(e.detail().contains(QStringLiteral("Fechada_GENERIC"))) << e.detail().toStdString();
    }
}

TEST_F(Spooler, NoQueueForTheNameIsAFailureAndNothingGoesToTheDefaultPrinter)
{
    SendRawJob(QStringLiteral("generic_exp"), "^XA^XZ");  // a current printer exists as well
    try {
        SendRawJob(QStringLiteral("Nenhuma_Fila"), "^XA^FDPARA A ZEBRA^FS^XZ");
        FAIL() << "a job with no matching queue was accepted";
    } catch (const PrintError& e) {
        EXPECT_EQ(e.stage(), PrintStage::Spooler);
    }
    // Give a wrongly sent job time to arrive before saying none did.
    QThread::msleep(500);
    EXPECT_FALSE(office->received().contains("PARA A ZEBRA"));
    EXPECT_FALSE(sink->received().contains("PARA A ZEBRA"));
}

// "PRN" and "TSPRN" print on the current printer: with none current the
// label is a failure, and the system's default printer (the office's)
// receives nothing.
TEST_F(Spooler, TheTextSurfaceWithNoCurrentPrinterIsAFailureAndTheDefaultQueueGetsNothing)
{
    InstallQPrinterSurface();
    SetCurrentPrinterName({});
    EXPECT_THROW(PrintTextOnCurrentPrinter(QStringLiteral("ETIQUETA PARA O PADRAO")), PrintError);
    SetCurrentPrinterName(QStringLiteral("Fila_Que_Nao_Existe"));
    EXPECT_THROW(PrintTextOnCurrentPrinter(QStringLiteral("ETIQUETA PARA O PADRAO")), PrintError);

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("etiqueta_1"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ETIQUETA DE CAIXA\r\n");
    }
    QStringList mostradas;
    quelt::labels::DefinirExibidorMensagens([&](const QString& texto, int, bool) { mostradas << texto; });
    for (const QString& porta : {QStringLiteral("PRN"), QStringLiteral("TSPRN")}) {
        SetCurrentPrinterName({});
        EXPECT_EQ(quelt::labels::EnviarArquivoPorta(arquivo, porta), quelt::labels::ResultadoEnvio::Falhou);
        try {
            quelt::labels::EnviarTextoPorta(QStringLiteral("ETIQUETA DE TEXTO"), porta);
            ADD_FAILURE() << porta.toStdString() << ": reported as printed";
        } catch (const quelt::AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
        }
    }
    quelt::labels::DefinirExibidorMensagens({});
    EXPECT_EQ(mostradas, QStringList({QStringLiteral("Problemas ao abrir conexão com a porta PRN da impressora !"),
                                      QStringLiteral("Problemas ao abrir conexão com a porta TSPRN da impressora !")}));
    SetTextSurface({});
    // Give a wrongly sent job time to arrive before saying none did.
    QThread::msleep(1500);
    EXPECT_TRUE(office->received().isEmpty()) << office->received().size() << " bytes reached the default printer";
}

TEST(QtPrintingSurface, TextIsDrawnOnThePrinterAndAMissingSurfaceIsAFailure)
{
    SetTextSurface({});
    EXPECT_THROW(PrintTextOnCurrentPrinter(QStringLiteral("x")), PrintError);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    InstallQPrinterSurface(pdf);
    PrintTextOnCurrentPrinter(QStringLiteral("ETIQUETA 0000042007"));
    SetTextSurface({});
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(text.readAllStandardOutput().contains("ETIQUETA 0000042007"));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
