// A weighing scale on a pseudo-terminal, a serial device or a loopback TCP
// port, for the demo terminal and the tests. See --help.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSerialPort>
#include <QSocketNotifier>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sys/prctl.h>
#include <csignal>
#include <unistd.h>

#include "tools/scale_format.h"
#include "tools/scale_pan.h"

using quelt::tools::FormatReading;
using quelt::tools::ScalePan;
using quelt::tools::ScaleFormat;
using quelt::tools::Unescape;

namespace {

// Shown by --help. main reads it as Latin-1, so the text must stay within that set. It repeats
// defaults held in ScaleFormat and Options, which must change together with it.
const char* const kDescription =
    "Simulated weighing scale.\n"
    "\n"
    "Sends readings continuously (or one per read command in request mode) on\n"
    "a pseudo-terminal it creates with socat, on an existing serial device, or\n"
    "to every client of a TCP server on loopback.\n"
    "\n"
    "The weight shown comes from --script or, without it, from standard input,\n"
    "one command per line:\n"
    "  12.345      a stable reading of 12.345\n"
    "  unstable    the current weight, moving (it jitters by one unit)\n"
    "  zero, off   a stable 0 (0 too)\n"
    "  quit        ends the simulator\n"
    "A script line may end with a duration in milliseconds (\"12.345 1500\"):\n"
    "the next line follows after it; the last line stays. Lines starting with #\n"
    "are comments.\n"
    "With --settle MS a weight is shown as a box put on a real scale: the box\n"
    "on the pan lifted first (moving readings down to a settled empty pan),\n"
    "then moving readings rising to the weight for MS, then the settled weight;\n"
    "zero, off and 0 lift the box the same way. Two weights played in a row are\n"
    "then two boxes for the station.\n"
    "With --control FIFO the same commands are also read from a named pipe the\n"
    "simulator creates (\"echo 12.5 > FIFO\"); the first one stops the script.\n"
    "\n"
    "Fixed layout (the default): start character, then blanks with the\n"
    "stability character at --stable-pos and the weight field at --weight-pos\n"
    "(positions are 1-based and count the start character), then the end\n"
    "character. The default frame is STX 'S' '012345' CR (12.345 kg).\n"
    "With --bracketed the frames are \"[12.345]\" (stable) and \"[U12.345]\".\n"
    "\n"
    "With --reader it is a serial label reader instead: each command line (from\n"
    "the script, standard input or the control pipe) is a label code, sent once\n"
    "between --start-char and --end-char (by default nothing and CR).\n"
    "\n"
    "When ready the simulator prints one line: \"ready pty LINK\",\n"
    "\"ready serial DEVICE\" or \"ready tcp PORT\".\n"
    "\n"
    "Examples:\n"
    "  scale_simulator --pty /tmp/scale0 --weight 12.5\n"
    "  scale_simulator --tcp 4001 --mode request --command 'P\\r' --script demo.txt\n"
    "  scale_simulator --reader --pty /tmp/reader0 --control /tmp/reader0.control\n";

struct Options {
    ScaleFormat format;
    int rateMs = 200;
    int settleMs = 0;  // how long a box takes to settle on the pan (0 = at once)
    bool requestMode = false;
    bool reader = false;  // a label reader: codes sent once, no readings
    QByteArray command = "P";
};

// What a command line does: true when it was understood.
using ApplyCommand = std::function<bool(const QString&)>;

// Joins the pan, the frame format and the open endpoint. Commands change the pan; readings leave
// on the timer in continuous mode or from onInput in request mode, while sendCode bypasses the
// pan. Until a start method has succeeded, broadcast has nowhere to write and sends nothing.
class Simulator : public QObject {
public:
    Simulator(const Options& options) : options_(options), pan_(options.settleMs, options.format.decimals)
    {
        // Pan times are milliseconds since this start, for commands and readings alike, so the
        // clock must run before the first apply.
        clock_.start();
        // The timer runs in every mode and the mode is tested at each tick; request mode and the
        // label reader let the tick pass.
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (!options_.requestMode && !options_.reader)
                broadcast(reading());
        });
        // A rate of 0 or less becomes 1 ms, since a zero interval would fire on every pass of the
        // event loop.
        timer_.start(std::max(1, options_.rateMs));
    }

    // Ends socat before its QProcess is destroyed, because destroying a running QProcess kills the
    // program outright. SIGTERM gives it up to 2 seconds to finish by itself. This needs main to
    // return normally, which is why signals go through the event loop there.
    ~Simulator() override
    {
        if (socat_ && socat_->state() != QProcess::NotRunning) {
            socat_->terminate();
            socat_->waitForFinished(2000);
        }
    }

    // A command for the pan; false for an unknown one.
    bool apply(const QString& command) { return pan_.apply(command, clock_.elapsed()); }

    // The reader: one label code, framed as the station's reader expects.
    bool sendCode(const QString& code)
    {
        QByteArray frame;
        if (options_.format.startChar > 0)
            frame += char(options_.format.startChar);
        frame += code.trimmed().toLatin1();
        if (options_.format.endChar > 0)
            frame += char(options_.format.endChar);
        broadcast(frame);
        // Any text counts as a code, so reader mode does not lead to the callers' unknown command
        // message.
        return true;
    }

    // Lets socat join two pseudo-terminals: for /tmp/scale0 the station opens /tmp/scale0 and the
    // simulator opens /tmp/scale0.sim like any serial device. The result is false, after a
    // message, when a name is taken, socat does not start or the simulator's side cannot be
    // opened.
    bool startPty(const QString& link)
    {
        const QString simSide = link + QStringLiteral(".sim");
        // Links left by an earlier run go; anything else at those names stays.
        for (const QString& old : {link, simSide}) {
            // The link test comes first because exists follows links: a link whose terminal is
            // gone counts as missing, yet its name is still taken.
            if (QFileInfo(old).isSymLink())
                QFile::remove(old);
            else if (QFileInfo::exists(old)) {
                std::fprintf(stderr, "scale_simulator: %s exists and is not a link\n", qPrintable(old));
                return false;
            }
        }
        socat_ = std::make_unique<QProcess>();
        socat_->setProgram(QStringLiteral("socat"));
        socat_->setArguments({QStringLiteral("pty,raw,echo=0,link=") + link,
                              QStringLiteral("pty,raw,echo=0,link=") + simSide});
        socat_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Runs in the child before socat itself and has the kernel send it SIGTERM when its parent
        // dies. This covers ends where the destructor does not run, such as SIGKILL.
        socat_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        socat_->start();
        if (!socat_->waitForStarted(5000)) {
            std::fprintf(stderr, "scale_simulator: cannot start socat: %s\n", qPrintable(socat_->errorString()));
            return false;
        }
        // socat makes the links some time after it starts, so they are polled for up to 500 x 10
        // ms, 5 seconds. If the simulator's side is still missing then, startSerial fails with its
        // own message.
        for (int i = 0; i < 500 && !(QFileInfo::exists(simSide) && QFileInfo::exists(link)); ++i)
            QThread::msleep(10);
        // Opened without an announcement, as the ready line must name the station's link and not
        // the .sim side.
        if (!startSerial(simSide, false))
            return false;
        announce(QStringLiteral("pty ") + link);
        return true;
    }

    bool startSerial(const QString& device, bool announceIt = true)
    {
        serial_ = std::make_unique<QSerialPort>();
        serial_->setPortName(device);
        if (!serial_->open(QIODevice::ReadWrite)) {
            std::fprintf(stderr, "scale_simulator: cannot open %s: %s\n", qPrintable(device),
                         qPrintable(serial_->errorString()));
            return false;
        }
        // The port is passed along with its bytes, so a reply goes back the way the request came.
        connect(serial_.get(), &QSerialPort::readyRead, this, [this] {
            onInput(serialInput_, serial_->readAll(), serial_.get());
        });
        if (announceIt)
            announce(QStringLiteral("serial ") + device);
        return true;
    }

    bool startTcp(const QString& address, quint16 port)
    {
        if (!server_.listen(QHostAddress(address), port)) {
            std::fprintf(stderr, "scale_simulator: cannot listen on %s:%u: %s\n", qPrintable(address), port,
                         qPrintable(server_.errorString()));
            return false;
        }
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* client = server_.nextPendingConnection()) {
                clients_.append(client);
                // The socket deletes itself after the disconnect; its QPointer in clients_ then
                // turns null and broadcast drops it.
                connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                connect(client, &QTcpSocket::readyRead, this, [this, client] {
                    // Each client has its own buffer, so halves of a command from two clients do
                    // not join into one.
                    onInput(tcpInput_[client], client->readAll(), client);
                });
            }
        });
        // With port 0 the system picks a free port, so the number is taken from the server and not
        // from the argument.
        announce(QStringLiteral("tcp ") + QString::number(server_.serverPort()));
        return true;
    }

private:
    QByteArray reading()
    {
        // Asking the pan is not a pure read: it advances the motion and flips the sign of the
        // jitter. A timer tick therefore takes one reading and sends the same bytes to every
        // client.
        const ScalePan::Reading r = pan_.at(clock_.elapsed());
        return FormatReading(options_.format, r.weight, r.stable);
    }

    void announce(const QString& what)
    {
        std::printf("ready %s\n", qPrintable(what));
        // Standard output is buffered when it goes to a pipe or file; without the flush a program
        // waiting for the ready line would not see it.
        std::fflush(stdout);
    }

    void broadcast(const QByteArray& frame)
    {
        if (serial_ && serial_->isOpen())
            serial_->write(frame);
        clients_.removeIf([](const QPointer<QTcpSocket>& c) { return c.isNull(); });
        // A closing socket stays in the list until it is deleted, hence the state test before
        // writing.
        for (const auto& c : clients_)
            if (c->state() == QAbstractSocket::ConnectedState)
                c->write(frame);
    }

    // Request mode: one reading for each read command received.
    void onInput(QByteArray& pending, const QByteArray& data, QIODevice* to)
    {
        // An empty command would be found at 0 again and again without removing a byte, so it must
        // not reach the loop below. Outside request mode the input has already been read and is
        // dropped.
        if (!options_.requestMode || options_.command.isEmpty())
            return;
        // A command may arrive in pieces, or several at once: with the command AB, the pieces xA
        // and BAB give two readings. Bytes before a match are discarded with it.
        pending += data;
        qsizetype at;
        while ((at = pending.indexOf(options_.command)) >= 0) {
            pending.remove(0, at + options_.command.size());
            to->write(reading());
        }
        // Keeps noise from growing without limit. The tail kept is as long as the command, so one
        // that has begun to arrive can still complete.
        if (pending.size() > 1024)
            pending = pending.right(options_.command.size());
    }

    Options options_;
    ScalePan pan_;
    QElapsedTimer clock_;
    QTimer timer_;
    std::unique_ptr<QProcess> socat_;
    std::unique_ptr<QSerialPort> serial_;
    QByteArray serialInput_;
    QTcpServer server_;
    QList<QPointer<QTcpSocket>> clients_;
    QHash<QTcpSocket*, QByteArray> tcpInput_;
};

// Plays a script: each line a command with an optional duration.
class ScriptPlayer : public QObject {
public:
    // Nothing is played before the first call of next. Whatever apply refers to must outlive the
    // player, as later lines run from timers.
    ScriptPlayer(ApplyCommand apply, QStringList lines) : apply_(std::move(apply)), lines_(std::move(lines)) {}

    // The operator took over: the lines left are not played.
    void stop() { index_ = int(lines_.size()); }

    // Plays lines up to and including the first one with a duration, then comes back by timer.
    // From the lines "5", "12.345 1500" and "zero" it applies 5 and 12.345 at once and zero 1500
    // ms later. When a timer calls it after stop, index_ is at the end and nothing happens.
    void next()
    {
        while (index_ < lines_.size()) {
            const QString line = lines_[index_++].trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            // A line that is not empty after trimming has at least one part, so parts[0] exists.
            // Only the first part is the command.
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts[0].compare(QLatin1String("quit"), Qt::CaseInsensitive) == 0) {
                QCoreApplication::quit();
                return;
            }
            // An unknown command is reported but its duration still counts, so the timing of the
            // script holds.
            if (!apply_(parts[0]))
                std::fprintf(stderr, "scale_simulator: unknown command \"%s\"\n", qPrintable(parts[0]));
            if (parts.size() > 1) {
                // Text that is not a number gives 0, which continues on the next pass of the event
                // loop. With the player as context, the timer does not fire after the player is
                // destroyed.
                QTimer::singleShot(parts[1].toInt(), this, [this] { next(); });
                return;
            }
        }
    }

private:
    ApplyCommand apply_;
    QStringList lines_;
    int index_ = 0;
};

// Command lines read from a file descriptor (standard input, a control
// FIFO) and applied as they come.
class CommandReader : public QObject {
public:
    // The descriptor is borrowed and not closed here. onCommand is optional and runs before each
    // line that is not empty.
    CommandReader(int fd, ApplyCommand apply, std::function<void()> onCommand = {})
        : fd_(fd), apply_(std::move(apply)), onCommand_(std::move(onCommand)), notifier_(fd, QSocketNotifier::Read)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { read(); });
    }

private:
    void read()
    {
        char buffer[512];
        // One read per activation: data has been reported, so this does not block on standard
        // input, and what does not fit in the buffer activates the notifier again.
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // pause. After an error it stays enabled and the next activation tries again.
        if (n <= 0) {
            if (n == 0)
                notifier_.setEnabled(false);  // end of input: keep the last weight
            return;
        }
        pending_.append(buffer, n);
        qsizetype eol;
        while ((eol = pending_.indexOf('\n')) >= 0) {
            // Decoding waits for the whole line, so a UTF-8 character split between two reads is
            // put together first.
            const QString line = QString::fromUtf8(pending_.left(eol)).trimmed();
            pending_.remove(0, eol + 1);
            if (line.isEmpty())
                continue;
            // Comes before the command, so the script has stopped by the time it takes effect. A
            // line that turns out to be unknown stops it too.
            if (onCommand_)
                onCommand_();
            // Unlike in a script, the whole line is the command: "12.345 1500" is unknown to the
            // pan here, and a label code may contain blanks.
            if (line.compare(QLatin1String("quit"), Qt::CaseInsensitive) == 0)
                QCoreApplication::quit();
            else if (!apply_(line))
                std::fprintf(stderr, "scale_simulator: unknown command \"%s\"\n", qPrintable(line));
        }
        // What is left has no line end yet; beyond 4096 bytes it is dropped instead of growing
        // further.
        if (pending_.size() > 4096)
            pending_.clear();
    }

    int fd_;
    ApplyCommand apply_;
    std::function<void()> onCommand_;
    QSocketNotifier notifier_;
    QByteArray pending_;
};

// A named pipe the simulator reads commands from while it runs. It keeps a
// write end of its own open, so a writer closing does not end the input.
// Whoever may write to the pipe drives the scale: only a pipe of the
// user's own that nobody else may read or write is used (the one created
// here is), never one reached through a link.
bool openControl(const QString& path, int& readFd, int& keepFd)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at the name itself, so a link to a pipe is refused as well. A pipe made here
    // gets mode 0600, which passes the permission test below.
    if (::lstat(p.constData(), &st) == 0) {
        if (!S_ISFIFO(st.st_mode)) {
            std::fprintf(stderr, "scale_simulator: %s exists and is not a named pipe\n", qPrintable(path));
            return false;
        }
    } else if (::mkfifo(p.constData(), 0600) != 0) {
        std::fprintf(stderr, "scale_simulator: cannot create %s\n", qPrintable(path));
        return false;
    }
    // O_NONBLOCK lets the open return before there is a writer, and later keeps reads from
    // blocking.
    readFd = ::open(p.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (readFd < 0) {
        std::fprintf(stderr, "scale_simulator: cannot open %s\n", qPrintable(path));
        return false;
    }
    const char* refused = nullptr;
    // Tests the descriptor and not the name, which may lead elsewhere by now. The mask 077 covers
    // group and others: 0600 gives 0 and passes, 0640 gives 040 and is refused.
    if (::fstat(readFd, &st) != 0 || !S_ISFIFO(st.st_mode))
        refused = "is not a named pipe";
    else if (st.st_uid != ::geteuid())
        refused = "belongs to another user";
    else if ((st.st_mode & 077) != 0)
        refused = "may be read or written by other users (chmod 600)";
    if (refused) {
        std::fprintf(stderr, "scale_simulator: %s %s\n", qPrintable(path), refused);
        ::close(readFd);
        readFd = -1;
        return false;
    }
    // Must follow the read end: a nonblocking open for writing fails while the pipe has no reader.
    // Without this end, read would return 0 once the last writer closed, and CommandReader would
    // switch itself off.
    keepFd = ::open(p.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (keepFd < 0) {
        std::fprintf(stderr, "scale_simulator: cannot open %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A missing option gives the fallback; text that is not a whole number ends the program with code
// 2. The range is not checked here, so negative values reach the caller.
int intOption(const QCommandLineParser& p, const QString& name, int fallback)
{
    if (!p.isSet(name))
        return fallback;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "scale_simulator: --%s needs a number\n", qPrintable(name));
        std::exit(2);
    }
    return v;
}

} // namespace

// Works in a fixed order: options, endpoint, sources of commands, and last the event loop that
// timers, sockets and notifiers depend on. Its own checks return 2 for wrong usage and 1 for an
// endpoint, script or control pipe that cannot be opened.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scale_simulator"));

    QCommandLineParser p;
    p.setApplicationDescription(QString::fromLatin1(kDescription));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("pty"), QStringLiteral("Create a socat pseudo-terminal pair; the station opens LINK."), QStringLiteral("LINK")},
        {QStringLiteral("serial"), QStringLiteral("Use an existing serial device (e.g. one end of a pty pair)."), QStringLiteral("DEVICE")},
        {QStringLiteral("tcp"), QStringLiteral("Listen for TCP clients on PORT (0 = a free port, printed)."), QStringLiteral("PORT")},
        {QStringLiteral("listen"), QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("mode"), QStringLiteral("continuous (default) or request."), QStringLiteral("MODE"), QStringLiteral("continuous")},
        {QStringLiteral("command"), QStringLiteral("Read command of request mode (default \"P\"; \\r \\n \\xNN allowed)."), QStringLiteral("TEXT"), QStringLiteral("P")},
        {QStringLiteral("rate"), QStringLiteral("Milliseconds between continuous readings (default 200)."), QStringLiteral("MS")},
        {QStringLiteral("start-char"), QStringLiteral("Character code before each frame, 0 = none (default 2, STX)."), QStringLiteral("CODE")},
        {QStringLiteral("end-char"), QStringLiteral("Character code after each frame, 0 = none (default 13, CR)."), QStringLiteral("CODE")},
        {QStringLiteral("weight-pos"), QStringLiteral("1-based position of the weight field (default 3)."), QStringLiteral("N")},
        {QStringLiteral("width"), QStringLiteral("Width of the weight field (default 6)."), QStringLiteral("N")},
        {QStringLiteral("decimals"), QStringLiteral("Decimals of the weight (default 3)."), QStringLiteral("N")},
        {QStringLiteral("decimal-point"), QStringLiteral("Write the decimal point in the weight field.")},
        {QStringLiteral("stable-pos"), QStringLiteral("1-based position of the stability character, 0 = none (default 2)."), QStringLiteral("N")},
        {QStringLiteral("stable-char"), QStringLiteral("Stability character of a stable reading (default S)."), QStringLiteral("C")},
        {QStringLiteral("unstable-char"), QStringLiteral("Stability character of a moving reading (default M)."), QStringLiteral("C")},
        {QStringLiteral("length"), QStringLiteral("Pad each frame with blanks to N characters."), QStringLiteral("N")},
        {QStringLiteral("bracketed"), QStringLiteral("Send \"[12.345]\" / \"[U12.345]\" frames.")},
        {QStringLiteral("weight"), QStringLiteral("Initial weight (default 0)."), QStringLiteral("KG")},
        {QStringLiteral("settle"), QStringLiteral("Show each weight as a box put on the pan, settling in MS (default 0: at once)."), QStringLiteral("MS")},
        {QStringLiteral("script"), QStringLiteral("Take the weights from FILE instead of standard input."), QStringLiteral("FILE")},
        {QStringLiteral("control"), QStringLiteral("Also read commands from the named pipe FIFO (created when missing)."), QStringLiteral("FIFO")},
        {QStringLiteral("reader"), QStringLiteral("Be a serial label reader: each command line is a code sent once.")},
    });
    p.process(app);

    Options o;
    o.reader = p.isSet(QStringLiteral("reader"));
    ScaleFormat& f = o.format;
    // Set before --start-char is read, so it only replaces the default: --reader --start-char 2
    // still sends that character.
    if (o.reader)
        f.startChar = 0;
    f.startChar = intOption(p, QStringLiteral("start-char"), f.startChar);
    f.endChar = intOption(p, QStringLiteral("end-char"), f.endChar);
    f.weightPos = intOption(p, QStringLiteral("weight-pos"), f.weightPos);
    f.weightWidth = intOption(p, QStringLiteral("width"), f.weightWidth);
    f.decimals = intOption(p, QStringLiteral("decimals"), f.decimals);
    f.decimalPoint = p.isSet(QStringLiteral("decimal-point"));
    f.stablePos = intOption(p, QStringLiteral("stable-pos"), f.stablePos);
    // The appended blank makes at(0) valid for an empty value, which then stands for a blank.
    if (p.isSet(QStringLiteral("stable-char")))
        f.stableChar = Unescape(p.value(QStringLiteral("stable-char"))).left(1).append(' ').at(0);
    if (p.isSet(QStringLiteral("unstable-char")))
        f.unstableChar = Unescape(p.value(QStringLiteral("unstable-char"))).left(1).append(' ').at(0);
    f.length = intOption(p, QStringLiteral("length"), 0);
    f.bracketed = p.isSet(QStringLiteral("bracketed"));
    o.rateMs = intOption(p, QStringLiteral("rate"), o.rateMs);
    o.settleMs = intOption(p, QStringLiteral("settle"), o.settleMs);
    o.requestMode = p.value(QStringLiteral("mode")) == QLatin1String("request");
    o.command = Unescape(p.value(QStringLiteral("command")));

    const int endpoints = int(p.isSet(QStringLiteral("pty"))) + int(p.isSet(QStringLiteral("serial"))) + int(p.isSet(QStringLiteral("tcp")));
    if (endpoints != 1) {
        std::fprintf(stderr, "scale_simulator: give exactly one of --pty, --serial, --tcp (see --help)\n");
        return 2;
    }

    Simulator sim(o);
    // Applied before the endpoint opens, so the first reading already reflects it. With a settling
    // time the weight rises from the empty pan.
    if (p.isSet(QStringLiteral("weight")) && !sim.apply(p.value(QStringLiteral("weight")))) {
        std::fprintf(stderr, "scale_simulator: --weight needs a number\n");
        return 2;
    }
    bool started = false;
    if (p.isSet(QStringLiteral("pty")))
        started = sim.startPty(p.value(QStringLiteral("pty")));
    else if (p.isSet(QStringLiteral("serial")))
        started = sim.startSerial(p.value(QStringLiteral("serial")));
    else
        started = sim.startTcp(p.value(QStringLiteral("listen")), quint16(intOption(p, QStringLiteral("tcp"), 0)));
    if (!started)
        return 1;

    // Both hold sim by reference; it is declared earlier and so outlives the player and the
    // readers that keep a copy.
    const ApplyCommand apply = o.reader ? ApplyCommand([&sim](const QString& code) { return sim.sendCode(code); })
                                        : ApplyCommand([&sim](const QString& line) { return sim.apply(line); });
    std::unique_ptr<ScriptPlayer> player;
    std::unique_ptr<CommandReader> input;
    std::unique_ptr<CommandReader> control;
    int controlFd = -1;
    int controlKeepFd = -1;
    if (p.isSet(QStringLiteral("script"))) {
        QFile file(p.value(QStringLiteral("script")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "scale_simulator: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        player = std::make_unique<ScriptPlayer>(apply, QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')));
        // Plays the first lines before the event loop starts; those after a duration wait for
        // their timer.
        player->next();
    } else {
        input = std::make_unique<CommandReader>(STDIN_FILENO, apply);
    }
    if (p.isSet(QStringLiteral("control"))) {
        if (!openControl(p.value(QStringLiteral("control")), controlFd, controlKeepFd))
            return 1;
        // player is captured by reference and is null when commands come from standard input
        // instead of a script.
        control = std::make_unique<CommandReader>(controlFd, apply, [&player] {
            if (player)
                player->stop();
        });
    }

    // Ending on SIGTERM/SIGINT through the event loop, so socat goes too.
    static int signalPipe[2];
    // A signal handler may only call async-signal-safe functions, which write is and quit is not.
    // It puts a byte in the pipe, and the notifier calls quit from the event loop. If the pipe
    // cannot be made, the signals keep their default action.
    if (::pipe(signalPipe) == 0) {
        auto handler = [](int) { [[maybe_unused]] auto r = ::write(signalPipe[1], "x", 1); };
        std::signal(SIGTERM, handler);
        std::signal(SIGINT, handler);
        auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
    }
    // Once exec returns, the locals are destroyed in reverse order: the readers and the player
    // first, then sim, which ends socat.
    return app.exec();
}
