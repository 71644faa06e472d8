#pragma once

namespace quelt::screens {

// The production stop controller as the list uses it. Until the stop
// screens exist the list keeps this default, which does nothing.
class ControleParadaProducao {
public:
    virtual ~ControleParadaProducao() = default;
    // Where the stop is signalled from.
    enum class Origem { EntradaProducao };
    virtual void gerenciarParada(Origem /*origem*/, double /*idLinhaProducao*/) {}
    virtual void atualizaLinhaProducao(double /*idLinhaProducao*/) {}
    virtual void setIdTabelaPCP(double /*idTabelaPcp*/) {}
    virtual void ativaParadaProducao() {}
};

} // namespace quelt::screens
