/*
 * Exercises the routines that open, check, detect and close scales and readers, against
 * pseudo-terminals and a simulator process instead of real equipment. A test fills a
 * TParametrizacaoPeriferico, passes it with a link to an opening routine, and then compares the
 * link's settings, the packets collected while events run, and the dialogs shown. Port detection
 * also reads and writes a scratch database. Closing a reader stores its settings in a local
 * folder, which main places under a temporary directory before the application object exists.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "devices/balanca.h"
#include "frame/device_rotinas.h"
#include "platform/sql/query.h"
#include "tests/devices/device_test_support.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

using namespace quelt;
using namespace quelt::frame;
using quelt::test::PtyPair;
using quelt::test::ScaleSimulator;
using quelt::test::waitUntil;

namespace {

// The caption expected on the warning about a missing port.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The message quotes the port as the parameters give it, so tests must pass the parameter's own
// spelling, capitals included, and not the resolved path.
QString portaIndisponivel(const QString& porta)
{
    return QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.").arg(porta);
}

// Collects what a link delivers.
struct Packets {
    // The connection keeps a pointer to this object, so it must not be copied or moved and must
    // exist while the link can still deliver. Packets arrive only while events are handled, which
    // is why tests wait before they look at received.
    explicit Packets(serial::DeviceLink& link)
    {
        QObject::connect(&link, &serial::DeviceLink::packetReceived, &link,
                         [this](const QByteArray& p) { received << p; });
    }
    QList<QByteArray> received;
};

using Peer = test::PtyPeer;

// Gives each test an empty directory for its pseudo-terminals, so names such as "scale" can't
// clash between tests.
class DeviceRotinas : public ::testing::Test {
protected:
    TParametrizacaoPeriferico serialScale(const QString& port)
    {
        TParametrizacaoPeriferico p;
        // Without this flag the scale routine has no port to open and returns false, and the
        // reader routine falls back to the settings stored in PORT.INI.
        p.Parametrizado = true;
        p.PortaComunicacao = port.toUpper();  // as the terminal table gives it
        p.SerialBalanca.BitsSegundos = 9600;
        p.SerialBalanca.BitsDados = 8;
        p.SerialBalanca.BitsParada = 1;
        return p;
    }
    QTemporaryDir dir;
    test::ScriptedDialogs noDialogExpected;  // tests that expect one install their own
};

// Follows a serial scale from opening to closing: settings applied, name resolved, frames joined
// and the port released.
TEST_F(DeviceRotinas, ScaleOpensTheConfiguredPtyAndDeliversFramedPackets)
{
    PtyPair pty(dir.path(), QStringLiteral("scale"));
    Peer peer(pty.otherSide());
    ASSERT_TRUE(peer.ok());

    serial::SerialLink scale(QStringLiteral("ComPortBalanca"));
    // Packets run from STX to CR, and both delimiters are removed before delivery, so the first
    // one reads "S012345".
    scale.setFraming({"\x02", "\r", 0, false, 4096});
    Packets packets(scale);
    // The terminal's settings hold the port in capitals, as they are read.
    TParametrizacaoPeriferico p = serialScale(pty.moduleSide().toUpper());
    p.SerialBalanca.BitsSegundos = 12345;  // not a scale speed: the port keeps its own
    p.SerialBalanca.BitsParada = 2;
    p.SerialBalanca.Paridade = TParidadePeriferico::ppPar;
    // A speed the scale doesn't support is no reason to fail: the link stays at 9600, while stop
    // bits and parity from the same parameters are applied.
    ASSERT_TRUE(AbreBalanca(&scale, p));
    EXPECT_TRUE(scale.isOpen());
    EXPECT_EQ(scale.baudRate(), 9600);
    EXPECT_EQ(scale.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(scale.parity(), QSerialPort::EvenParity);
    // The port is held exclusively, so while it is open it counts as unavailable even to the
    // process that holds it.
    EXPECT_FALSE(PortaExiste(p.PortaComunicacao));  // held by this process now
    EXPECT_EQ(scale.description(), pty.moduleSide());  // the status line names the real path

    // Covers three cases in two writes: text before STX is dropped, a frame split between writes
    // is joined, and the last STX opens a frame that never ends, so exactly two packets come out.
    peer.send("noise\x02S01");
    peer.send("2345\r\x02S012350\r\x02");
    ASSERT_TRUE(waitUntil([&] { return packets.received.size() >= 2; }));
    EXPECT_EQ(packets.received, (QList<QByteArray>{"S012345", "S012350"}));

    FechaDispositivo(&scale);
    EXPECT_FALSE(scale.isOpen());
    // Closing must release the hold as well, otherwise the port would still look missing to the
    // next user.
    EXPECT_TRUE(PortaExiste(p.PortaComunicacao));
}

TEST_F(DeviceRotinas, MissingScalePortShowsThePortMessage)
{
    // A name that leads nowhere, and one that leads to a plain file.
    QFile plain(dir.filePath(QStringLiteral("notaport")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("keep me");
    plain.close();
    for (const QString& name : {dir.filePath(QStringLiteral("ttyNONE")), plain.fileName()}) {
        // A new script for each name, so the count of one dialog applies to this attempt alone.
        test::ScriptedDialogs dialogs;
        dialogs.thenButton(ui::DialogButton::Ok);
        serial::SerialLink scale;
        TParametrizacaoPeriferico p = serialScale(name);
        EXPECT_FALSE(AbreBalanca(&scale, p));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].caption, kAdvertencia);
        EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Warning);
        EXPECT_EQ(dialogs.asked()[0].text, portaIndisponivel(p.PortaComunicacao));
    }
    // The file must still hold its text: the attempt to open it as a port may not write to it or
    // truncate it.
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain.readAll(), QByteArray("keep me"));
}

TEST_F(DeviceRotinas, ReaderDeliversCodesAndAPortInUseIsRefused)
{
    PtyPair pty(dir.path(), QStringLiteral("reader"));
    Peer peer(pty.otherSide());
    ASSERT_TRUE(peer.ok());

    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = pty.moduleSide().toUpper();
    // As with the scale, an unsupported speed leaves the link at 9600, while the 7 data bits are
    // applied.
    p.SerialLeitor.BitsSegundos = 115200;  // not a reader speed
    p.SerialLeitor.BitsDados = 7;
    p.SerialLeitor.BitsParada = 1;
    // The reader's framing comes from this parameter; the test sets none on the link itself. Codes
    // are delivered without the terminator.
    p.StringFimLeitor = QStringLiteral("\r\n");
    serial::SerialLink reader(QStringLiteral("ComPortLeitor"));
    Packets packets(reader);
    ASSERT_TRUE(AbreLeitor(&reader, p));
    EXPECT_EQ(reader.baudRate(), 9600);
    EXPECT_EQ(reader.dataBits(), QSerialPort::Data7);

    // The second code is split between two writes, so "78912" must wait for "34" and its
    // terminator.
    peer.send("R0000000012345B3\r\n78912");
    peer.send("34\r\n");
    ASSERT_TRUE(waitUntil([&] { return packets.received.size() >= 2; }));
    EXPECT_EQ(packets.received, (QList<QByteArray>{"R0000000012345B3", "7891234"}));

    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    // The first link still holds the port. A port in use is reported with the same message as one
    // that doesn't exist.
    serial::SerialLink second(QStringLiteral("ComPortLeitor2"));
    EXPECT_FALSE(AbreLeitor(&second, p));
    EXPECT_EQ(dialogs.texts(), QStringList{portaIndisponivel(p.PortaComunicacaoLeitor)});
}

// Opens a reader with parameters, closes it, and then opens another without any, which must find
// the port and settings the first one stored.
TEST_F(DeviceRotinas, ClosingStoresPortIniThatAnUnconfiguredReaderUses)
{
    PtyPair pty(dir.path(), QStringLiteral("stored"));
    TParametrizacaoPeriferico configured;
    configured.Parametrizado = true;
    configured.PortaComunicacaoLeitor = pty.moduleSide();
    configured.SerialLeitor.BitsSegundos = 4800;
    configured.SerialLeitor.BitsParada = 1;
    configured.SerialLeitor.Paridade = TParidadePeriferico::ppImpar;
    {
        // The block ends the first link's life before the file is read and the port is opened
        // again.
        serial::SerialLink reader(QStringLiteral("ComPortLeitor"));
        ASSERT_TRUE(AbreLeitor(&reader, configured));
        FechaDispositivo(&reader);
    }
    // Settings are kept in a section named after the link, here ComPortLeitor, with parity stored
    // as a word.
    QSettings ini(PastaLocal() + QStringLiteral("PORT.INI"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Port")).toString(), pty.moduleSide());
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/BaudRate")).toInt(), 4800);
    EXPECT_EQ(ini.value(QStringLiteral("ComPortLeitor/Parity")).toString(), QStringLiteral("Odd"));

    TParametrizacaoPeriferico unconfigured;
    serial::SerialLink reader(QStringLiteral("ComPortLeitor"));
    // The routine finds the section through the link's name, and it also writes the port it used
    // back into the parameters passed in.
    ASSERT_TRUE(AbreLeitor(&reader, unconfigured));
    EXPECT_EQ(unconfigured.PortaComunicacaoLeitor, pty.moduleSide());
    EXPECT_EQ(reader.baudRate(), 4800);
    EXPECT_EQ(reader.parity(), QSerialPort::OddParity);

    // The scale of a terminal without parameters loads its settings but has
    // no port name of the terminal's to open.
    serial::SerialLink scale(QStringLiteral("ComPortLeitor"));
    TParametrizacaoPeriferico semParametros;
    EXPECT_FALSE(AbreBalanca(&scale, semParametros));
    EXPECT_FALSE(scale.isOpen());
}

// The local folder is refused (others may write to it): closing a reader
// keeps no settings there, yet the port is closed and free again.
TEST_F(DeviceRotinas, ClosingWithTheLocalFolderRefusedStillClosesThePort)
{
    // The link name ComPortRecusada is used in this test only, so a section stored by another test
    // can't be mistaken for one written here.
    PtyPair pty(dir.path(), QStringLiteral("refused"));
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacaoLeitor = pty.moduleSide();
    p.SerialLeitor.BitsSegundos = 9600;
    p.SerialLeitor.BitsParada = 1;
    serial::SerialLink reader(QStringLiteral("ComPortRecusada"));
    ASSERT_TRUE(AbreLeitor(&reader, p));
    // The folder's path is cleaned of its trailing separator, which is why the file name below
    // brings its own.
    const QString pasta = QDir::cleanPath(PastaLocal());
    const QFileDevice::Permissions privada = QFile::permissions(pasta);
    ASSERT_TRUE(QFile::setPermissions(pasta, privada | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                 QFileDevice::ExeOther));
    // The tests share this folder, so its permissions must come back on any way out, a failed
    // assertion included; otherwise later tests would find it refused as well.
    const auto restaura = qScopeGuard([&] { QFile::setPermissions(pasta, privada); });
    EXPECT_NO_THROW(FechaDispositivo(&reader));
    EXPECT_FALSE(reader.isOpen());
    // The two results are independent: storing is skipped without an exception, and the port still
    // has to become available.
    EXPECT_TRUE(PortaExiste(pty.moduleSide()));
    QSettings ini(pasta + QStringLiteral("/PORT.INI"), QSettings::IniFormat);
    EXPECT_FALSE(ini.contains(QStringLiteral("ComPortRecusada/Port")));
}

// Adds a database row whose port is OLD, so a test can tell whether detection wrote to it. The
// tests pass the candidate ports themselves instead of using those of the machine.
class DetectaPorta : public DeviceRotinas {
protected:
    void SetUp() override
    {
        db.exec(QStringLiteral("INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, porta) "
                               "VALUES (10, 'OLD')"));
        // Detection runs only with this flag set, and the id below selects the row that receives
        // the port found.
        parametro.detectar_porta_serial = 1;
        parametro.id_parametro_balanca_item = 10;
    }
    // Reads the row through a query of its own, so the result is what the database holds and not a
    // value kept in the parameters.
    QString storedPort()
    {
        sql::Query q(db.db());
        q.SetSQL(QStringLiteral("SELECT porta FROM quelt_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 10"));
        q.Open();
        return q.FieldByName(QStringLiteral("PORTA")).AsString();
    }
    test::ScratchDatabase db;
    TParametrizacaoPeriferico parametro;
};

TEST_F(DetectaPorta, FindsTheTalkingPortAndStoresIt)
{
    PtyPair silent(dir.path(), QStringLiteral("silent"));
    PtyPair other(dir.path(), QStringLiteral("other"));
    // The simulator sends weights by itself at the given rate, while nobody writes to the two
    // silent ports; traffic is what sets the right port apart.
    ScaleSimulator sim({QStringLiteral("--pty"), dir.path() + QStringLiteral("/sim"), QStringLiteral("--rate"), QStringLiteral("10"),
                        QStringLiteral("--weight"), QStringLiteral("3.5")});
    ASSERT_TRUE(sim.ready().startsWith(QStringLiteral("pty"))) << qPrintable(sim.ready());

    parametro.PortaComunicacao = silent.moduleSide().toUpper();
    serial::SerialLink scale;
    scale.setPortName(parametro.PortaComunicacao);
    // The configured port and the first candidate stay silent, so the search has to reach the
    // second candidate. The link ends up open there, and the row holds the name as the candidate
    // list spells it.
    DetectaPortaBalanca(parametro, scale, {other.moduleSide(), sim.endpoint()}, db.db());
    EXPECT_TRUE(scale.isOpen());
    EXPECT_EQ(scale.portName(), sim.endpoint());
    EXPECT_EQ(storedPort(), sim.endpoint());
}

TEST_F(DetectaPorta, TheConfiguredPortAnsweringWritesNothing)
{
    ScaleSimulator sim({QStringLiteral("--pty"), dir.path() + QStringLiteral("/sim"), QStringLiteral("--rate"), QStringLiteral("10")});
    // The capitals differ from the real path, yet the configured port answers and the row keeps
    // OLD.
    parametro.PortaComunicacao = sim.endpoint().toUpper();
    serial::SerialLink scale;
    scale.setPortName(parametro.PortaComunicacao);
    DetectaPortaBalanca(parametro, scale, {sim.endpoint()}, db.db());
    EXPECT_TRUE(scale.isOpen());
    EXPECT_EQ(storedPort(), QStringLiteral("OLD"));

    // A port found under another spelling of the configured name is no change either.
    PtyPair silent(dir.path(), QStringLiteral("silent"));
    // Only the link moves to the silent port; the parameters still name the simulator in capitals.
    // Detection finds it among the candidates, and since the comparison ignores case there is
    // nothing to store.
    scale.setPortName(silent.moduleSide());
    DetectaPortaBalanca(parametro, scale, {sim.endpoint()}, db.db());
    EXPECT_EQ(storedPort(), QStringLiteral("OLD"));
}

TEST_F(DetectaPorta, NoScaleAnsweringWarnsAndKeepsTheConfiguredPort)
{
    PtyPair silent(dir.path(), QStringLiteral("silent"));
    PtyPair other(dir.path(), QStringLiteral("other"));
    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    serial::SerialLink scale;
    scale.setPortName(silent.moduleSide());
    DetectaPortaBalanca(parametro, scale, {other.moduleSide()}, db.db());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral(
        "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!")});
    // After the failed search the link must be back on its configured port and open, not left on
    // the last candidate tried.
    EXPECT_EQ(scale.portName(), silent.moduleSide());
    EXPECT_TRUE(scale.isOpen());
    EXPECT_EQ(storedPort(), QStringLiteral("OLD"));

    // The script's single answer has been used, so a second warning would have none left.
    parametro.detectar_porta_serial = 0;  // not asked: nothing probed
    DetectaPortaBalanca(parametro, scale, {other.moduleSide()}, db.db());
}

TEST_F(DeviceRotinas, TcpScaleConnectsToTheSimulatorAndDecodes)
{
    // Port 0 lets the system choose a free one; the simulator reports the number through
    // endpoint().
    ScaleSimulator sim({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--rate"), QStringLiteral("20"),
                        QStringLiteral("--weight"), QStringLiteral("12.345")});
    ASSERT_TRUE(sim.ready().startsWith(QStringLiteral("tcp"))) << qPrintable(sim.ready());
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    // Selects communication over the network, so the address and port below are used instead of a
    // serial port name.
    p.balancaComunicacao = QStringLiteral("I");
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = sim.endpoint().toInt();

    serial::TcpLink client;
    Packets packets(client);
    // False doesn't mean failure here: the connection is only started, and
    // VerificaConexaoBalancaIP gives the outcome. Both calls are needed, in this order.
    EXPECT_FALSE(AbreBalanca(&client, p));
    ASSERT_TRUE(VerificaConexaoBalancaIP(client));

    devices::TBalanca balanca;
    balanca.FPosicaoCaracterEstabilizacao = 2;
    balanca.FCaracterPesoEstavel = QStringLiteral("S");
    balanca.FPosicaoInicioPeso = 3;
    balanca.FTamanhoPeso = 6;
    balanca.FCasasDecimaisPeso = 3;
    balanca.FUtilizaEstabilizacaoBalanca = 1;
    ASSERT_TRUE(waitUntil([&] { return !packets.received.isEmpty(); }));
    // The client has no framing set, and TCP doesn't preserve message boundaries, so a packet may
    // hold several frames. Nine characters are exactly one: STX, S, six digits and CR.
    balanca.processarString(QString::fromLatin1(packets.received.first().left(9)));
    EXPECT_DOUBLE_EQ(balanca.FPeso, 12.345);
    EXPECT_TRUE(balanca.FPesoEstavel);

    FechaDispositivo(&client);
    EXPECT_FALSE(client.active());
}

TEST_F(DeviceRotinas, UnreachableTcpScaleShowsThePortMessage)
{
    // Listens briefly to learn a free port number and then closes, so that nobody answers there
    // when the client connects.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 freePort = probe.serverPort();
    probe.close();

    test::ScriptedDialogs dialogs;
    dialogs.thenButton(ui::DialogButton::Ok);
    TParametrizacaoPeriferico p;
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = freePort;
    serial::TcpLink client;
    EXPECT_FALSE(AbreBalanca(&client, p));
    EXPECT_FALSE(VerificaConexaoBalancaIP(client));
    // Two calls, one message: it appears once, with address and port in place of a serial port
    // name.
    EXPECT_EQ(dialogs.texts(), QStringList{portaIndisponivel(QStringLiteral("127.0.0.1:%1").arg(freePort))});
}

TEST_F(DeviceRotinas, TcpScaleWithoutAddressAndUnknownDevices)
{
    test::ScriptedDialogs dialogs;
    // Three answers for three refusals: the scale without an address, the unknown device, and the
    // TCP link offered as a reader.
    dialogs.thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok).thenButton(ui::DialogButton::Ok);
    TParametrizacaoPeriferico p;
    p.balancaIpPorta = 4001;
    serial::TcpLink client;
    EXPECT_FALSE(AbreBalanca(&client, p));
    ASSERT_EQ(dialogs.texts().size(), 1);
    // The empty address leaves just the colon before 4001. Only the first line is compared; the
    // text after the line break isn't checked.
    EXPECT_TRUE(dialogs.texts()[0].startsWith(QStringLiteral("Não foi possível abrir a porta de comunicação \":4001\r")))
        << qPrintable(dialogs.texts()[0]);

    // A link that is neither serial nor TCP. It overrides what is needed to create an object, and
    // its methods do nothing.
    class OtherDevice : public serial::DeviceLink {
    public:
        bool isOpen() const override { return false; }
        void close() override {}
        bool write(const QByteArray&) override { return false; }
        QString description() const override { return {}; }
    } other;
    EXPECT_FALSE(AbreBalanca(&other, p));
    // A TCP link works for a scale but is an unknown device to the reader routine.
    EXPECT_FALSE(AbreLeitor(&client, p));
    const QString unknown = QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!");
    EXPECT_EQ(dialogs.texts().mid(1), (QStringList{unknown, unknown}));
}

// The simulator drives a pty that the scale routine opens, in a layout of
// its own, with weights typed on its standard input.
TEST_F(DeviceRotinas, SimulatorOnAPtyFeedsTheDecoder)
{
    // Describes a 12-character line: state at 1, weight at 3 to 9 and blanks up to 12, as in "E
    // 0004.20   ". The decoder's positions below must match these arguments.
    ScaleSimulator sim({QStringLiteral("--pty"), dir.filePath(QStringLiteral("sim")), QStringLiteral("--rate"),
                        QStringLiteral("10"), QStringLiteral("--start-char"), QStringLiteral("0"),
                        QStringLiteral("--end-char"), QStringLiteral("10"), QStringLiteral("--stable-pos"),
                        QStringLiteral("1"), QStringLiteral("--stable-char"), QStringLiteral("E"),
                        QStringLiteral("--unstable-char"), QStringLiteral("O"), QStringLiteral("--weight-pos"),
                        QStringLiteral("3"), QStringLiteral("--width"), QStringLiteral("7"),
                        QStringLiteral("--decimals"), QStringLiteral("2"), QStringLiteral("--decimal-point"),
                        QStringLiteral("--length"), QStringLiteral("12"), QStringLiteral("--weight"),
                        QStringLiteral("4.2")});
    ASSERT_TRUE(sim.ready().startsWith(QStringLiteral("pty"))) << qPrintable(sim.ready());

    serial::SerialLink scale(QStringLiteral("ComPortBalanca"));
    // No start delimiter: a packet is whatever comes before the line feed, which is the
    // simulator's end character 10.
    scale.setFraming({"", "\n", 0, false, 4096});
    TParametrizacaoPeriferico p = serialScale(sim.endpoint());
    ASSERT_TRUE(AbreBalanca(&scale, p));

    devices::TBalanca balanca;
    balanca.FPosicaoCaracterEstabilizacao = 1;
    balanca.FCaracterPesoEstavel = QStringLiteral("E");
    balanca.FPosicaoInicioPeso = 3;
    balanca.FTamanhoPeso = 7;
    // In "0004.20" the digits without the point are 000420, and two decimals turn them into 4.20.
    balanca.FCasasDecimaisPeso = 2;  // the field's point is dropped, as a scale's thousands mark
    balanca.FUtilizaEstabilizacaoBalanca = 1;
    QList<QByteArray> frames;
    // Decodes each packet as it arrives, so the waits below can watch the balanca object directly.
    QObject::connect(&scale, &serial::DeviceLink::packetReceived, &scale, [&](const QByteArray& frame) {
        frames << frame;
        balanca.processarString(QString::fromLatin1(frame));
    });

    ASSERT_TRUE(waitUntil([&] { return balanca.FPeso == 4.2 && balanca.FPesoEstavel; }));
    EXPECT_EQ(frames.last(), QByteArray("E 0004.20   "));
    sim.command(QStringLiteral("unstable"));
    ASSERT_TRUE(waitUntil([&] { return !balanca.FPesoEstavel; }));
    // An unstable weight may wander. One step of the last decimal is 0.01, and 0.011 allows that
    // step plus rounding.
    EXPECT_NEAR(balanca.FPeso, 4.2, 0.011);
    // A number typed to the simulator sets a new weight and also ends the unstable state.
    sim.command(QStringLiteral("17.5"));
    ASSERT_TRUE(waitUntil([&] { return balanca.FPeso == 17.5 && balanca.FPesoEstavel; }));
    sim.command(QStringLiteral("zero"));
    ASSERT_TRUE(waitUntil([&] { return balanca.FPeso == 0 && balanca.FPesoEstavel; }));
}

TEST(SimuladorBalanca, AnswersTheReadCommandInRequestMode)
{
    // The command is passed as a backslash and an r, which the simulator turns into a carriage
    // return; the client below sends the real character.
    ScaleSimulator sim({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--mode"), QStringLiteral("request"),
                        QStringLiteral("--command"), QStringLiteral("P\\r"), QStringLiteral("--bracketed"),
                        QStringLiteral("--weight"), QStringLiteral("7.25")});
    serial::TcpLink client;
    client.setHost(QStringLiteral("127.0.0.1"));
    client.setPort(quint16(sim.endpoint().toInt()));
    Packets packets(client);
    client.open();
    // Opening only starts the connection, so the request has to wait until it is established.
    ASSERT_TRUE(waitUntil([&] { return client.connected(); }));
    sim.command(QStringLiteral("unstable"));
    // The state command travels over standard input and the request over TCP. Nothing orders the
    // two channels, so an immediate request could be answered with the stable state.
    QThread::msleep(50);  // let the simulator read its input first
    client.write("P\r");
    ASSERT_TRUE(waitUntil([&] { return !packets.received.isEmpty(); }));
    const QByteArray reply = packets.received.first();
    // U marks an unstable weight. The last digit is left out because it may vary around 7.25.
    EXPECT_TRUE(reply.startsWith("[U7.2")) << reply.constData();
    EXPECT_TRUE(reply.endsWith("]\r")) << reply.constData();
}

// Whoever may write to the control pipe drives the scale: the simulator
// takes commands only from a pipe of its user's own that nobody else may
// read or write, and says why it refuses another.
TEST(SimuladorBalanca, TakesCommandsOnlyFromAPipeOfItsOwnUser)
{
    QTemporaryDir dir;
    // Starts the simulator with the given pipe and returns what it writes to its error output. A
    // refusal makes it exit by itself; one that is still running after five seconds is killed and
    // gives an empty text, which matches none of the expected endings.
    auto run = [&](const QString& control) {
        QProcess p;
        p.start(QStringLiteral(QUELT_SCALE_SIMULATOR), {QStringLiteral("--tcp"), QStringLiteral("0"),
                                                         QStringLiteral("--control"), control});
        p.closeWriteChannel();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished();
            return QString();
        }
        return QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    };
    const QString aberto = dir.filePath(QStringLiteral("aberto"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(aberto).constData(), 0600), 0);
    // The mode given to mkfifo is reduced by the process's umask, which could remove write access
    // for others; chmod sets it exactly.
    ASSERT_EQ(::chmod(QFile::encodeName(aberto).constData(), 0666), 0);
    EXPECT_TRUE(run(aberto).endsWith(QStringLiteral("may be read or written by other users (chmod 600)")))
        << run(aberto).toStdString();
    const QString link = dir.filePath(QStringLiteral("link"));
    const QString proprio = dir.filePath(QStringLiteral("proprio"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(proprio).constData(), 0600), 0);
    // The link leads to a pipe that is acceptable when named directly, so it is the link itself
    // that is refused.
    ASSERT_TRUE(QFile::link(proprio, link));
    EXPECT_TRUE(run(link).endsWith(QStringLiteral("exists and is not a named pipe"))) << run(link).toStdString();
    // Giving a file to another user needs root, so this part runs only then.
    if (::geteuid() == 0) {
        const QString alheio = dir.filePath(QStringLiteral("alheio"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(alheio).constData(), 0600), 0);
        ASSERT_EQ(::chown(QFile::encodeName(alheio).constData(), 65534, 65534), 0);
        EXPECT_TRUE(run(alheio).endsWith(QStringLiteral("belongs to another user"))) << run(alheio).toStdString();
    }

    // Its own pipe drives it.
    ScaleSimulator sim({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--control"), proprio,
                        QStringLiteral("--weight"), QStringLiteral("1.5")});
    ASSERT_TRUE(sim.ready().startsWith(QStringLiteral("tcp"))) << qPrintable(sim.ready());
}

} // namespace

int main(int argc, char** argv)
{
    // The local settings folder lives under the temporary folder: give the
    // tests one of their own.
    QTemporaryDir temp;
    // Must come before anything asks for the temporary folder, since the stored reader settings
    // depend on it. The directory is removed when main returns, after the tests have run.
    qputenv("TMPDIR", temp.path().toUtf8());
    // A platform chosen by the caller is kept; otherwise the tests run without a display.
    // QApplication reads the variable when it is created, so it has to be set by then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Links, timers and dialogs need the application object and its event handling, so it has to
    // live through the whole run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
