#include "screens/station/core/tela_sem_operador.h"

#include "screens/station/core/estado_estacao.h"

namespace quelt::station {

void TelaSemOperador::Exibe(const MensagemEstacao& mensagem)
{
    if (mensagem.somErro)
        ++sonsErro_;
    if (mensagem.forma == FormaMensagem::Registrada)
        estado_.Cancelou = true;
    mensagens_.push_back(mensagem);
}

void TelaSemOperador::TocarSom(int tipo)
{
    if (tipo != 0)
        ++sonsErro_;
}

void TelaSemOperador::Aplica(EfeitoTela efeito)
{
    efeitos_.push_back(efeito);
}

QStringList TelaSemOperador::Textos() const
{
    QStringList textos;
    for (const MensagemEstacao& m : mensagens_)
        textos << m.texto;
    return textos;
}

void TelaSemOperador::Limpa()
{
    mensagens_.clear();
    efeitos_.clear();
    sonsErro_ = 0;
}

} // namespace quelt::station
