-- A deboning room's day at terminal "TERMINAL_DIA": company 1 records stops
-- (a quarter of a minute idle starts one), one line of type 'I' (so the list
-- offers "Finalizar") that takes returns and prints an entry label per box,
-- a plan started today with one order of a product quartered automatically
-- (each box is a quarter, its stock unit, the weighing and the unit's
-- consumption), a return label for the product's material, and the stop
-- categories an operator picks from. The terminal's scale and label printer
-- ports are set by the test once its pseudo-terminals exist.

INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'Frigorífico do Dia Ltda', '101');
INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento, gerar_estoque_abate) VALUES (1, 0, 'X');
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal, producao_por_local,
    utiliza_controle_paradas, tempo_ocioso_ctrl_paradas, limite_peso_minimo, limite_peso_maximo,
    pecas_maxima_gancheira, exige_produto_materia_prima_op, tara_fixa_desossa, tara_carretilha, tara_gancheira,
    reclas_produtos_entr_desossa, hora_inicio_dia)
VALUES (1, 1, 0, 0, 1, 0.25, 10, 60, 6, 0, 0, 0, 0, 0, 0);
INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao) VALUES (1, 'Própria');
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, '00000000', 1);
-- A typed box number of 11 characters (8 digits and the factory code) is a whole box number.
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1, 11);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (1, 'NUMERO_CAIXA', 1, 11);

-- The line's entry label: the quarter's box number, the weighing's number and weight.
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (2001, 'Entrada desossa do dia', 'E', 1, 0,
$sql$select le.numero_caixa as "NUMERO_CAIXA", pd.numero as "NUMERO", pd.peso as "PESO"
  from quelt_pec.pesagem_desossa pd
  left join quelt_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
 where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
 order by pd.id_pesagem_desossa desc
 limit 1$sql$);
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
VALUES (200101, 2001, 1, 0), (200102, 2001, 2, 0);
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome)
VALUES (20010101, 200101, 1, 'C', NULL, NULL, 'CAIXA ', 'rotulo'),
       (20010102, 200101, 2, 'V', NULL, NULL, 'NUMERO_CAIXA', 'numero caixa'),
       (20010201, 200102, 1, 'V', 'FM00000', NULL, 'NUMERO', 'numero'),
       (20010202, 200102, 2, 'C', NULL, NULL, ' ', 'separador'),
       (20010203, 200102, 3, 'V', 'FM990D000', NULL, 'PESO', 'peso'),
       (20010204, 200102, 4, 'C', NULL, NULL, ' KG', 'unidade');
-- The return label of the product's material.
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql, layout_etiqueta)
VALUES (2002, 'Retorno desossa do dia', 'E', 1, 1,
        'select :NUMERO_CAIXA as numero_caixa, replace(to_char(:PESO_LIQUIDO::numeric, ''FM990.000''), ''.'', '','') as peso',
        'RETORNO <<NUMERO_CAIXA>> <<PESO>> KG');

INSERT INTO quelt_mat.tipo_movimentacao (codigo_tipo_movimentacao, especie_relacionada) VALUES (41, 2);
INSERT INTO quelt_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, devolucao)
VALUES (10, 1, 'Produção da desossa', 0);
INSERT INTO quelt_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca)
VALUES (100, 10, 'Câmara de resfriamento 1', 'A');
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    forma_entrada_padrao, codigo_fabrica, codigo_almoxarifado_producao, id_endereco_almoxarifado,
    localiza_op_said_prod_codbarra, id_layout_etq_entrada_desossa, utiliza_retorno_materia_prima,
    tp_mov_entrada_retorno_des)
VALUES (1, 1, 'Desossa do dia', 1, 'I', 'B', 102, 10, 100, 1, 2001, 1, 41);
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, session_user);
INSERT INTO quelt_rh.funcionario (username, permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,
    pesagem_desossa_manual, pesagem_desossa_leitor, permite_impressao_2_via)
VALUES (session_user, 1, 0, 1, 0, 1);

INSERT INTO quelt_pcp.familia (id_familia, descricao) VALUES (7, 'Cortes bovinos');
INSERT INTO quelt_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (2001, 10, 2002);
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
    dias_validade, codigo_material, imprimir_etiqueta_producao, tara_carretilha, tara_gancheira, tara_balancim)
VALUES (2001, '2001', 'Paleta bovina', 'KG', 20, 30, 2001, 1, 0, 0, 0);
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 2001);
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (2001);

INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
    operacao, situacao, situacao_tabela_pcp, origem, prioridade, id_familia)
VALUES (1, 1, 1, 'Desossa do dia', current_date, 'N', 'A', 'Iniciada', 'P', 0, 7);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
VALUES (1, 'A', localtimestamp(0) - interval '1 hour');
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,
    sequencial_produto, quantidade, codigo_unidade_medida, situacao)
VALUES (1, 1, 1, 1, current_date, 2001, 200, 'KG', 'P');

-- The terminal: a generic scale in the simulator's layout (STX, S/M at 2,
-- weight at 3..8 with 3 decimals, CR) and a serial label reader (codes
-- ending in CR); their ports are the test's.
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso)
VALUES (1, 'Simulador', 'G', 0);
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca,
    terminal_sem_porta_serial, bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, caracter_estab,
    posicoes_estab, posicoes_peso, tamanho_string, numero_decimais, utiliza_estabilizacao_balanca,
    utiliza_estabilizacao_balancao, quantidade_verificacao_peso, inicio_string, fim_string, tipo_leitor,
    porta_leitor, string_inicio_leitor, string_fim_leitor, bits_segundos_leitor, bits_dados_leitor,
    bits_parada_leitor, paridade_leitor, controle_fluxo_leitor, usa_spool_impressao_etiqueta)
VALUES (1, 1, 'TERMINAL_DIA', 'Estação do dia', 'Simulador', 0, 9600, 8, 1, 'Nenhum', 'Nenhum', 'S', 2, 3, 6, 3,
        1, 1, 3, 2, 13, 'S', 'TTYNENHUMA', '', E'\r', 9600, 8, 1, 'Nenhum', 'Nenhum', 0);
INSERT INTO quelt_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
    comunicacao, detectar_porta_serial, protocolo_captura_peso, porta)
VALUES (1, 1, 1, 1, 'S', 0, 0, 'TTYNENHUMA');

INSERT INTO quelt_pcp.categoria_parada (id_categoria_parada, descricao)
VALUES (1, 'Manutenção'), (2, 'Abastecimento');
INSERT INTO quelt_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao)
VALUES (101, 1, 'Quebra da serra de fita'), (102, 1, 'Balança com defeito'),
       (201, 2, 'Falta de matéria-prima'), (202, 2, 'Falta de embalagem');

-- The shift supervisor who releases closing an order by hand.
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario) VALUES (1, 'dia_supervisor');

-- Labelled raw material read at the terminal in "Leitor" mode, each box
-- taken whole with its stored weight: a hook rack 91 of two boxes and a
-- stored pallet 92 of three, all of the order's product in the line's store.
INSERT INTO quelt_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao) VALUES (91, 2001, localtimestamp(0));
INSERT INTO quelt_pcp.pallet (id_pallet, desmontar_automatico) VALUES (92, 0);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, bloqueado, codigo_almoxarifado, id_gancheira,
                                    id_pallet, id_tabela_pcp)
VALUES (99101, '00091001102', 2001, 10.5, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, 91, NULL, 1),
       (99102, '00091002102', 2001, 11.2, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, 91, NULL, 1),
       (99201, '00092001102', 2001, 12.0, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, NULL, 92, 1),
       (99202, '00092002102', 2001, 12.3, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, NULL, 92, 1),
       (99203, '00092003102', 2001, 11.9, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, NULL, 92, 1);

-- A quarter of carcass 91 with its traceability label (side A, piece 1),
-- read in "Leitor e Balança" and weighed by the scale. Its label is read
-- whole: sixteen characters are the box number. The order's product is
-- quartered automatically, which wants the slaughter rail's plan running.
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (2, 1, 'Tendal', 1, 'T');
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
    operacao, situacao, situacao_tabela_pcp, origem, prioridade)
VALUES (2, 1, 2, 'Tendal do dia', current_date, 'N', 'A', 'Iniciada', 'T', 0);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
VALUES (2, 'A', localtimestamp(0) - interval '3 hours');
INSERT INTO quelt_pec.registro_abate (id_registro_abate, id_carcaca_pesagem) VALUES (91, 91);
INSERT INTO quelt_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (2, 16);
INSERT INTO quelt_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras, coluna_relacionada, posicao, qtd_digitos)
VALUES (2, 'NUMERO_CAIXA', 1, 16);
INSERT INTO quelt_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, data_producao,
                                    data_validade, cancelado, expedido, bloqueado, codigo_almoxarifado, id_tabela_pcp)
VALUES (99301, 'R000000000009111', 2001, 25.1, 1, current_date - 1, current_date + 20, 0, 0, 0, 10, 1);
-- The slaughter rail quartered it yesterday (25.1 kg warm; it weighs less cold).
INSERT INTO quelt_pcp.quarteio (id_quarteio, id_registro_abate, banda, tipo_peca, id_lote_entrada, sequencial_produto,
                                peso, codigo_almoxarifado, origem, data_movimentacao, id_tabela_pcp)
VALUES (99301, 91, 1, 1, 99301, 2001, 25.1, 10, 'T', localtimestamp(0) - interval '1 day', 2);
