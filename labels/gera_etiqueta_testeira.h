#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "labels/etiqueta.h"

namespace quelt::sql {
class Database;
}

namespace quelt::labels {

// Prints the labels of one request on a thread of its own. Workers of the
// whole module print one request at a time under the module's print lock
// (private to this class, so no caller can take it and deadlock against a
// worker waiting on the user-interface thread); messages are shown on the
// user-interface thread while the worker waits, holding the lock. The worker
// never touches the screens' connection: it opens its own, with the module
// connection's parameters and session company, and its statements commit
// there. It frees itself when done.
class TGeraEtiquetaTesteira : public QThread {
    Q_OBJECT
public:
    // Starts a worker for a copy of the request. The module's connection
    // ("Data_Base") is only read for its parameters, on the caller's thread.
    // The handle becomes null once the worker has freed itself.
    static QPointer<TGeraEtiquetaTesteira> CriarEtq(const TEtiqueta& etq);
    static QPointer<TGeraEtiquetaTesteira> CriarEtq(const TEtiqueta& etq, sql::Database& modulo);
    // The same, with what to do on the user-interface thread when the
    // request ends (connected before the worker starts, so never missed).
    using AoConcluir = std::function<void(int impressas, int pedidas)>;
    static QPointer<TGeraEtiquetaTesteira> CriarEtq(const TEtiqueta& etq, sql::Database& modulo, AoConcluir aoConcluir);

    // Workers started and not yet freed; workers waiting for the print lock.
    static int Ativos();
    static int AguardandoTrava();
    // Waits, handling events (messages run on this thread), until every
    // worker has ended and been freed, or the time is up. True when none is
    // left. LibExit waits this way before the module unloads.
    static bool AguardarTodos(std::chrono::milliseconds prazo);
    // Pause after each label (800 ms); tests shorten it.
    static void DefinirPausaEntreEtiquetas(unsigned long ms);

    ~TGeraEtiquetaTesteira() override;

signals:
    // The request ended: how many of its labels reached the printer.
    // Emitted on the worker's thread; receivers elsewhere get it queued.
    void PedidoConcluido(int impressas, int pedidas);

protected:
    void run() override;

private:
    TGeraEtiquetaTesteira(const TEtiqueta& etq, sql::Database& modulo);
    void Execute();
    // One label of the request; false when it did not reach the printer.
    bool ImprimirEtiqueta();
    // The second copy: the mark and the record stand only with the label.
    bool ImprimirSegundaVia();
    bool ImprimirLayout();
    QString GerarNumeroCaixa();
    void ExibirMensagem(const QString& texto, int tamanhoFonte, bool somErro);
    void abrirConexao();

    // Written and read on the worker's thread only.
    bool etiquetaImpressa = false;
    bool Impressaodll = false;
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    int impressas_ = 0;

    std::vector<std::pair<QString, QString>> keywords_;
    QStringList params_;
    std::function<void(sql::Database&)> afterConnect_;
    QVariant empresa_;
    QString estacao_;
    std::unique_ptr<sql::Database> db_;
};

} // namespace quelt::labels
