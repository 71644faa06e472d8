-- The production order kept for stress runs of the station's confirmation
-- (tools/station_stress, quelt-station-stress without --order): line 630
-- "Desossa - ensaio de carga" with an entry label of its own, plan 630
-- started today, and order 6301 of a product quartered automatically (each
-- box is a quarter, its stock unit, the weighing and the unit's
-- consumption), with a quantity that never runs out. Re-runnable: rows are
-- upserted and the day moved to today; weighings of earlier runs stay.

INSERT INTO quelt_mat.material (codigo_material, codigo_almoxarifado) VALUES (6301, 10)
ON CONFLICT (codigo_material) DO NOTHING;
INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_bruto,
                               dias_validade, codigo_material, embalagem_individual, embalagem_coletiva)
VALUES (6301, '6301', 'Paleta bovina (ensaio de carga)', 'KG', 20, 30, 6301, 0.05, 0.3)
ON CONFLICT (sequencial_produto) DO UPDATE SET peso_bruto = 20, dias_validade = 30, codigo_material = 6301;
DELETE FROM quelt_pcp.familia_materia_prima WHERE id_familia = 7 AND codigo_material = 6301;
INSERT INTO quelt_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (7, 6301);

-- The line's entry label: the quarter's box number, the weighing's number and weight.
INSERT INTO quelt_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, novo_layout, sql)
VALUES (6301, 'Entrada desossa - ensaio de carga', 'E', 1, 0,
$sql$select le.numero_caixa as "NUMERO_CAIXA", pd.numero as "NUMERO", pd.peso as "PESO"
  from quelt_pec.pesagem_desossa pd
  left join quelt_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
 where pd.id_ordem_producao = :ID_ORDEM_PRODUCAO
 order by pd.id_pesagem_desossa desc
 limit 1$sql$)
ON CONFLICT (id_layout_exp) DO NOTHING;
INSERT INTO quelt_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
VALUES (630101, 6301, 1, 0), (630102, 6301, 2, 0)
ON CONFLICT (id_layout_exp_registro) DO NOTHING;
INSERT INTO quelt_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome)
VALUES (63010101, 630101, 1, 'C', NULL, NULL, 'CAIXA ', 'rotulo'),
       (63010102, 630101, 2, 'V', NULL, NULL, 'NUMERO_CAIXA', 'numero caixa'),
       (63010201, 630102, 1, 'V', 'FM00000', NULL, 'NUMERO', 'numero'),
       (63010202, 630102, 2, 'C', NULL, NULL, ' ', 'separador'),
       (63010203, 630102, 3, 'V', 'FM990D000', NULL, 'PESO', 'peso'),
       (63010204, 630102, 4, 'C', NULL, NULL, ' KG', 'unidade')
ON CONFLICT (id_layout_exp_campo) DO NOTHING;

INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      forma_entrada_padrao, codigo_fabrica, codigo_almoxarifado_producao,
                                      id_endereco_almoxarifado, localiza_op_said_prod_codbarra,
                                      id_layout_etq_entrada_desossa)
VALUES (630, 1, 'Desossa - ensaio de carga', 1, 'D', 'B', 102, 10, 100, 1, 6301)
ON CONFLICT (id_linha_producao) DO NOTHING;
INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT 630, session_user
 WHERE NOT EXISTS (SELECT 1 FROM quelt_pcp.usuario_linha_producao WHERE id_linha_producao = 630 AND usuario = session_user);

INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, origem, prioridade, id_familia)
VALUES (630, 1, 630, 'Ensaio de carga da confirmação', current_date, 'N', 'A', 'Iniciada', 'P', 0, 7)
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date, situacao = 'A', situacao_tabela_pcp = 'Iniciada';
INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, id_processo,
                                      data, sequencial_produto, quantidade, codigo_unidade_medida, situacao,
                                      id_parametro_lote, observacao)
VALUES (6301, 1, 630, 1, 1, current_date, 6301, 1000000000, 'KG', 'P', 1,
        'Ordem do ensaio de carga (quelt-station-stress).')
ON CONFLICT (id_ordem_producao) DO UPDATE SET data = current_date, situacao = 'P', quantidade = 1000000000;

-- Every box of the product is quartered automatically.
UPDATE quelt.config_quelt SET gerar_estoque_abate = 'X';
INSERT INTO quelt_pcp.regra_quarteio_automatico (sequencial_produto) VALUES (6301)
ON CONFLICT (sequencial_produto) DO NOTHING;
INSERT INTO quelt_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
SELECT 1, '00000000', 1
 WHERE NOT EXISTS (SELECT 1 FROM quelt_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1);

-- What the mixed run (quelt-station-stress --mix) needs besides: the
-- line's returns (movement type 41, as the demo's deboning line) and a
-- slaughter rail plan of the company running today (a box read by label
-- whose product is quartered automatically wants it). The raw material
-- itself (boxes, hook racks, pallets, 8-digit labels) is made by each
-- mixed run.
INSERT INTO quelt_mat.tipo_movimentacao (codigo_tipo_movimentacao, especie_relacionada)
VALUES (41, 2)
ON CONFLICT (codigo_tipo_movimentacao) DO NOTHING;
UPDATE quelt_pcp.linha_producao
   SET utiliza_retorno_materia_prima = 1, tp_mov_entrada_retorno_des = 41
 WHERE id_linha_producao = 630;
INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (631, 1, 'Tendal - ensaio de carga', 1, 'T')
ON CONFLICT (id_linha_producao) DO NOTHING;
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, origem, prioridade)
VALUES (631, 1, 631, 'Tendal do ensaio de carga', current_date, 'N', 'A', 'Iniciada', 'T', 0)
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date, situacao = 'A', situacao_tabela_pcp = 'Iniciada';
DELETE FROM quelt_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 631;
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio)
VALUES (631, 'A', localtimestamp(0));
