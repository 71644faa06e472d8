#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

#include "frame/shared_routines.h"
#include "platform/sql/database.h"
#include "platform/sql/query.h"
#include "screens/base/sounds.h"
#include "screens/production/pesagem_desossa.h"
#include "screens/station/contexto_lista_pesagem.h"
#include "screens/station/pesagem_desossa_detalhe.h"
#include "tests/devices/device_test_support.h"
#include "tests/support/scratch_database.h"
#include "tests/support/scripted_dialogs.h"

namespace quelt::test {

inline constexpr auto kTerminalEstacao = "TERMINAL_ESTACAO";

// The station's extensions with one of them filled in.
template <typename Membro, typename F>
screens::TF_PesagemDesossaDetalhe::Extensoes Extensao(Membro membro, F funcao)
{
    screens::TF_PesagemDesossaDetalhe::Extensoes e;
    e.*membro = funcao;
    return e;
}

// One company with a deboning line for the test user, a plan of today
// with two orders (1: product 1001 in kilograms, 2: product 1002 in
// units), the terminal "TERMINAL_ESTACAO" without serial ports (each test
// gives it the scale it needs), a generic and a TOLEDO scale model, and an
// employee allowed to weigh by hand.
class EstacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", kTerminalEstacao);
        db.OpenWith(scratch.keywords());
        exec(R"(
INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Empresa', '100');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento) VALUES (1, 0);
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local,
    utiliza_controle_paradas, limite_peso_minimo, limite_peso_maximo, pecas_maxima_gancheira,
    exige_produto_materia_prima_op, tara_fixa_desossa, tara_carretilha, tara_gancheira, reclas_produtos_entr_desossa)
VALUES (1, 1, 0, 0, 0, 10, 50, 6, 1, 0, 2.5, 1.5, 0);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    forma_entrada_padrao, codigo_almoxarifado_producao, id_endereco_almoxarifado)
VALUES (1, 1, 'Desossa', 1, 'D', 'B', 10, 100);
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, session_user);
INSERT INTO quelt_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca)
VALUES (100, 10, 'Câmara 1', 'A'), (101, 10, 'Câmara 2', 'B');
INSERT INTO quelt_pcp.familia (id_familia, descricao) VALUES (7, 'Bovinos');
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
    tara_carretilha, tara_gancheira, tara_balancim, codigo_material, utiliza_recipiente_industrial, tara_vara)
VALUES (1001, '1001', 'Dianteiro', 'KG', 20, 0, 0, 0, 501, 0, 0),
       (1002, '1002', 'Traseiro', 'KG', 25, 2.8, 1.2, 0.35, 502, 0, 0),
       (1003, '1003', 'Costela no carrinho', 'KG', 30, 0, 0, 0, 503, 1, 0.5),
       (1004, '1004', 'Acém', 'KG', 10, 0, 0, 0, 504, 0, 0);
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
    operacao, situacao, situacao_tabela_pcp, origem, id_familia)
VALUES (1, 1, 1, 'Plano', current_date, 'N', 'A', 'Iniciada', 'P', 7);
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
    sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 1001, 100, 'KG', 'P'),
       (2, 1, 1, 1, current_date, 1002, 4, 'UN', 'P'),
       (3, 1, 1, 1, current_date, 1003, 60, 'KG', 'P');
INSERT INTO quelt_rh.funcionario (username, permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,
    pesagem_desossa_manual, pesagem_desossa_leitor)
VALUES (session_user, 1, 0, 1, 0);
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) VALUES (1, 'Genérica', 'G'), (2, 'TOLEDO', 'F');
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
    terminal_sem_porta_serial, tipo_leitor, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo)
VALUES (1, 1, 'TERMINAL_ESTACAO', 'Estação 1', 1, 'L', 9600, 8, 1, 'Nenhum', 'Nenhum');
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
    comunicacao, porta)
VALUES (11, 1, 1, 1, 'S', 'TTYNENHUMA');
INSERT INTO quelt_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso)
VALUES (1, 'C1', 'Carrinho grande', 20), (2, 'C2', 'Carrinho pequeno', 12);
)");
        frame::SetEmpresa(db, 1);
        screens::SetObservadorSom([this](const QString& som) { sons << som; });
    }

    void TearDown() override
    {
        estacao.reset();
        contexto.reset();
        lista.reset();
        balanca_.reset();
        pty_.reset();
        screens::SetObservadorSom(nullptr);
        screens::TF_PesagemDesossaDetalhe::SetExtensoes({});
    }

    void exec(const QString& sql) { db.ExecuteDirect(sql); }

    QString valor(const QString& sql) { return test::PrimeiroValor(db, sql); }

    // The scale of the terminal: a serial item on the pty's module side
    // with the generic routine and the simulator's layout (STX, "S"/"M" at
    // 2, weight at 3..8 with 3 decimals, CR).
    void balancaSerialGenerica(const QString& porta)
    {
        exec(QStringLiteral(R"(
UPDATE quelt_pcp.parametro_balanca SET terminal_sem_porta_serial = 0, inicio_string = 2, fim_string = 13,
       posicoes_estab = 2, caracter_estab = 'S', posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3,
       utiliza_estabilizacao_balanca = 1;
UPDATE quelt_pcp.parametro_balanca_item SET porta = '%1', id_balanca = 1 WHERE id_parametro_balanca_item = 11;
)")
                 .arg(porta));
    }

    // The terminal's scale at the far end of a pty pair (the generic
    // routine and the simulator's layout), for the test to write to.
    PtyPeer& balancaNoPty(const QString& nome)
    {
        pty_ = std::make_unique<PtyPair>(dir.path(), nome);
        balanca_ = std::make_unique<PtyPeer>(pty_->otherSide());
        EXPECT_TRUE(balanca_->ok());
        balancaSerialGenerica(pty_->moduleSide());
        return *balanca_;
    }
    QString portaDaBalanca() const { return pty_->moduleSide(); }

    // The terminal's serial label reader at the far end of a pty pair
    // (9600 8N1, codes ending in CR), for the test to send codes from.
    PtyPeer& leitorNoPty(const QString& nome)
    {
        ptyLeitor_ = std::make_unique<PtyPair>(dir.path(), nome);
        leitor_ = std::make_unique<PtyPeer>(ptyLeitor_->otherSide());
        EXPECT_TRUE(leitor_->ok());
        exec(QStringLiteral("UPDATE quelt_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = '%1', "
                            "string_inicio_leitor = '', string_fim_leitor = E'\\r', bits_segundos_leitor = 9600, "
                            "bits_dados_leitor = 8, bits_parada_leitor = 1, paridade_leitor = 'Nenhum', "
                            "controle_fluxo_leitor = 'Nenhum'")
                 .arg(ptyLeitor_->moduleSide()));
        return *leitor_;
    }
    QString portaDoLeitor() const { return ptyLeitor_->moduleSide(); }

    // Opens the list on the order and the station over it (setup runs).
    screens::TF_PesagemDesossaDetalhe& abre(int ordem = 1)
    {
        lista = std::make_unique<screens::TF_PesagemDesossa>();
        lista->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(lista->MoveParaOrdem(ordem));
        contexto = std::make_unique<station::ContextoListaPesagem>(*lista);
        estacao = std::make_unique<screens::TF_PesagemDesossaDetalhe>(*contexto);
        estacao->show();
        QCoreApplication::processEvents();
        return *estacao;
    }

    // What the station shows in its message screens and boxes.
    QStringList textos() const { return dialogs.texts(); }

    ScratchDatabase scratch;
    sql::Database db{QStringLiteral("Data_Base")};
    ScriptedDialogs dialogs;
    QStringList sons;
    QTemporaryDir dir;
    std::unique_ptr<screens::TF_PesagemDesossa> lista;
    std::unique_ptr<station::ContextoListaPesagem> contexto;
    std::unique_ptr<screens::TF_PesagemDesossaDetalhe> estacao;

private:
    std::unique_ptr<PtyPair> pty_;
    std::unique_ptr<PtyPeer> balanca_;
    std::unique_ptr<PtyPair> ptyLeitor_;
    std::unique_ptr<PtyPeer> leitor_;
};

} // namespace quelt::test
