#pragma once

#include <QStringList>
#include <vector>

#include "screens/station/core/mensagem_estacao.h"

namespace quelt::station {

struct EstadoEstacao;

// A station without an operator (the stress driver, the benchmark, the
// core's tests): every message is kept instead of shown, a logged message
// counts as cancelled (as an operator closing it would leave it), sounds
// and screen effects are counted.
class TelaSemOperador : public TelaEstacao {
public:
    explicit TelaSemOperador(EstadoEstacao& estado) : estado_(estado) {}

    void Exibe(const MensagemEstacao& mensagem) override;
    void TocarSom(int tipo) override;
    void Aplica(EfeitoTela efeito) override;

    const std::vector<MensagemEstacao>& Mensagens() const { return mensagens_; }
    QStringList Textos() const;
    const std::vector<EfeitoTela>& Efeitos() const { return efeitos_; }
    int SonsErro() const { return sonsErro_; }
    void Limpa();

private:
    EstadoEstacao& estado_;
    std::vector<MensagemEstacao> mensagens_;
    std::vector<EfeitoTela> efeitos_;
    int sonsErro_ = 0;
};

} // namespace quelt::station
