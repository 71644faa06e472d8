#pragma once

#include <QString>

namespace quelt::production {

// Statements of the production stop control.
struct ControleParadaProducaoQueries {
    // The company's idle time in minutes (:CODIGO_EMPRESA).
    static QString Parametros();
    // The terminal's open stops, oldest first (:ESTACAO_TRABALHO).
    static QString ControleParadaProducao();
    // A new stop (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO,
    // :ID_TABELA_PCP, :ESTACAO_TRABALHO, :DATA_HORA_INICIO, :OPERADOR,
    // :ORIGEM_PARADA).
    static QString InsereParada();
    // The operator who now has an open stop (:OPERADOR, :ID_CONTROLE_PARADA_PRODUCAO).
    static QString AtualizaOperador();
    // Ends an open stop with its reason at the server's time (:OPERADOR,
    // :ID_CATEGORIA_PARADA_MOTIVO, :ID_CONTROLE_PARADA_PRODUCAO).
    static QString EncerraParada();
    static QString CategoriaParada();
    // Reasons of a category (:id_categoria_parada).
    static QString CategoriaParadaMotivo();
    // The plan an entry stop refers to (:NOME_TERMINAL, :ID_LINHA_PRODUCAO, :id_tabela_pcp).
    static QString PesquisaOPAtivaEntradaProducao();
    // The same for an exit stop.
    static QString PesquisaOPAtivaSaidaProducao();
    // The terminal's display name in the session's company (:ESTACAO).
    static QString AliasEstacao();
    // The person logged in (session_user, unchanged by SET ROLE).
    static QString UsuarioSessao();
    // The server's clock to the millisecond.
    static QString HoraServidor();
};

} // namespace quelt::production
