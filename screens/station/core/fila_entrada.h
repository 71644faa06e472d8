#pragma once

#include <QtGlobal>
#include <deque>
#include <exception>
#include <functional>

namespace quelt::station {

// The station handles one operator event at a time. Every way in (a scale
// string, a reader code, a key, a button, a control's exit) is handed to
// Executa: it runs at once when the station is idle, and waits in order
// when an operation is running (a message box on screen, a wait for a
// device), to run right after it. Nothing is dropped.
//
// The busy mark is set before the operation's first step and cleared on
// every way out of it, exceptions included; what an operation lets escape
// goes to the error routine given at construction and does not stop the
// operations queued behind it.
class FilaEntrada {
public:
    using Operacao = std::function<void()>;
    using RotinaErro = std::function<void(const std::exception_ptr&)>;

    explicit FilaEntrada(RotinaErro rotinaErro);
    FilaEntrada(const FilaEntrada&) = delete;
    FilaEntrada& operator=(const FilaEntrada&) = delete;

    void Executa(Operacao operacao);

    bool Ocupada() const { return ocupada_; }
    std::size_t Pendentes() const { return fila_.size(); }
    // Forgets what is waiting and refuses what comes later (the screen closed).
    void Encerra();
    bool Encerrada() const { return encerrada_; }

private:
    std::deque<Operacao> fila_;
    RotinaErro rotinaErro_;
    bool ocupada_ = false;
    bool encerrada_ = false;
};

} // namespace quelt::station
