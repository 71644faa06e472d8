-- A deboning day for the production entry list "Entrada Produção": the
-- deboning line of 010 (type 'D', with slaughter dates and plates) and a
-- processed-goods line (type 'I', with processes), plans in each status,
-- orders in KG and UN with and without weighings, a second terminal, and a
-- second company that records production per site (the first does not).
-- Re-runnable: rows are upserted and the day moved to today.

INSERT INTO quelt_fis.empresa (codigo_empresa, razao_social, sif)
VALUES (2, 'Frigorífico Filial Sul Ltda', '5678')
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO quelt.config_quelt (versao_controle_estoque, utiliza_rendimento)
SELECT 1, 1 WHERE NOT EXISTS (SELECT 1 FROM quelt.config_quelt);

-- Company 1 does not record production per site; company 2 does, and
-- controls which terminal may work on each order.
UPDATE quelt_pcp.parametros SET producao_por_local = 0, controla_producao_terminal = 0 WHERE id_parametros = 1;
INSERT INTO quelt_pcp.parametros (id_parametros, codigo_empresa, hora_inicio_dia, limite_peso_minimo,
                                  limite_peso_maximo, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas,
                                  producao_por_local, controla_producao_terminal)
VALUES (2, 2, 0, 0.1, 60, 0, 0, 1, 1)
ON CONFLICT (id_parametros) DO UPDATE SET producao_por_local = 1, controla_producao_terminal = 1;

INSERT INTO quelt_pcp.local_producao (id_local_producao, descricao)
VALUES (2, 'Sala de cortes da filial'), (3, 'Sala de miúdos da filial')
ON CONFLICT (id_local_producao) DO NOTHING;
DELETE FROM quelt_pcp.local_producao_usuario WHERE id_parametros = 2 AND usuario = session_user;
INSERT INTO quelt_pcp.local_producao_usuario (id_local_producao, id_parametros, usuario)
VALUES (2, 2, session_user);

INSERT INTO quelt_pcp.procedencia (id_procedencia, descricao)
VALUES (1, 'Abate próprio'), (2, 'Compra de terceiros')
ON CONFLICT (id_procedencia) DO NOTHING;

-- The deboning line shows the planned quantity and the unit.
UPDATE quelt_pcp.linha_producao SET exibir_qntd_prog_ent_prod = 1, gera_materia_prima_produto = 1
 WHERE id_linha_producao = 1;

INSERT INTO quelt_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
                                      forma_entrada_padrao, codigo_fabrica, possui_etapas_producao,
                                      exibir_qntd_prog_ent_prod, gera_materia_prima_produto)
VALUES (2, 1, 'Industrializados', 1, 'I', 'B', 102, 1, 1, 1),
       (3, 2, 'Desossa suínos (filial)', 1, 'D', 'B', 201, 0, 1, 0)
ON CONFLICT (id_linha_producao) DO NOTHING;

INSERT INTO quelt_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l, session_user FROM (VALUES (2), (3)) AS v(l)
 WHERE NOT EXISTS (SELECT 1 FROM quelt_pcp.usuario_linha_producao u
                    WHERE u.id_linha_producao = v.l AND u.usuario = session_user);

INSERT INTO quelt_pcp.processo (id_processo, descricao)
VALUES (2, 'Cozimento'), (3, 'Embalagem')
ON CONFLICT (id_processo) DO NOTHING;
INSERT INTO quelt_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo,
                                               sequencia, pesagem_entrada, pesagem_saida, imprimir_etiqueta, agrupar)
VALUES (2, 2, 2, 1, 1, 0, 1, 0), (3, 2, 3, 2, 1, 1, 1, 0)
ON CONFLICT (id_linha_producao_processo) DO NOTHING;

-- A second terminal of company 1 and the filial's terminal.
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
                                         descricao_balanca, terminal_sem_porta_serial)
VALUES (2, 1, 'BALANCA02', 'Balança da embalagem', 'Balança da embalagem', 1)
ON CONFLICT (id_parametro_balanca) DO NOTHING;
INSERT INTO quelt_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias,
                                         descricao_balanca, terminal_sem_porta_serial)
SELECT 3, 2, upper(coalesce(nullif(current_setting('quelt.demo_terminal', true), ''), 'DEMO')),
       'Terminal da filial', 'Balança da filial', 1
ON CONFLICT (id_parametro_balanca) DO UPDATE SET estacao = EXCLUDED.estacao;

INSERT INTO quelt_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida)
VALUES (1003, '1003', 'Picanha bovina', 'KG'),
       (1004, '1004', 'Costela bovina', 'UN'),
       (2001, '2001', 'Linguiça toscana', 'UN'),
       (2002, '2002', 'Presunto cozido', 'KG'),
       (2003, '2003', 'Mortadela', 'KG'),
       (3001, '3001', 'Pernil suíno', 'KG')
ON CONFLICT (sequencial_produto) DO NOTHING;

-- Plans of the day in each status.
INSERT INTO quelt_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, situacao, situacao_tabela_pcp, prioridade)
VALUES (2, 1, 1, 'Cortes especiais', current_date, 'N', 'A', 'Programada', 2),
       (3, 1, 1, 'Desossa da madrugada', current_date, 'N', 'A', 'Encerrada', 3),
       (10, 1, 2, 'Embutidos', current_date, 'N', 'A', 'Iniciada', 1),
       (11, 1, 2, 'Cozidos', current_date, 'N', 'A', 'Iniciada', 2),
       (12, 1, 2, 'Defumados', current_date, 'N', 'A', 'Programada', 3),
       (20, 2, 3, 'Desossa suínos do dia', current_date, 'N', 'A', 'Iniciada', 1)
ON CONFLICT (id_tabela_pcp) DO UPDATE SET data_programacao = current_date,
                                          situacao_tabela_pcp = EXCLUDED.situacao_tabela_pcp;
UPDATE quelt_pcp.tabela_pcp SET prioridade = 1 WHERE id_tabela_pcp = 1 AND prioridade IS NULL;

-- History of the processed-goods plans: 10 running, 11 stopped, 12 only planned.
DELETE FROM quelt_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp IN (10, 11, 12);
INSERT INTO quelt_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_fim)
VALUES (10, 'A', NULL), (11, 'A', localtimestamp(0) - interval '1 hour'), (11, 'S', NULL), (12, 'P', NULL);

-- The two orders of 010 come from the own slaughter, with slaughter date and plate.
UPDATE quelt_pcp.ordem_producao
   SET id_procedencia = 1, situacao = coalesce(situacao, 'P'), data_abate = current_date - 1, placa = 'ABC1D23',
       observacao = CASE id_ordem_producao WHEN 1 THEN 'Separar os dianteiros do lote 12 para exportação.' END
 WHERE id_ordem_producao IN (1, 2);

INSERT INTO quelt_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, id_processo,
                                      data, data_abate, placa, sequencial_produto, quantidade,
                                      codigo_unidade_medida, situacao, observacao)
VALUES (3, 1, 1, 2, 1, current_date, current_date - 1, 'QRS4T56', 1003, 120, 'KG', 'A', 'Encerrada pelo supervisor.'),
       (4, 1, 1, 1, 1, current_date, current_date - 1, 'ABC1D23', 1004, 30, 'UN', 'P', NULL),
       (5, 1, 2, 1, 1, current_date, current_date - 2, 'XYZ9K87', 1003, 60, 'KG', 'P', NULL),
       (6, 1, 3, 1, 1, current_date, current_date - 2, 'XYZ9K87', 1001, 200, 'KG', 'A', NULL),
       (10, 1, 10, 1, 2, current_date, NULL, NULL, 2001, 500, 'UN', 'P', 'Lote de linguiça para o cliente 45.'),
       (11, 1, 10, 1, 2, current_date, NULL, NULL, 2002, 80, 'KG', 'P', NULL),
       (12, 1, 11, 1, 2, current_date, NULL, NULL, 2003, 150, 'KG', 'P', NULL),
       (13, 1, 12, 1, 2, current_date, NULL, NULL, 2001, 300, 'UN', 'P', NULL),
       (14, 1, 10, 1, 3, current_date, NULL, NULL, 2002, 80, 'KG', 'P', NULL),
       (20, 2, 20, 1, NULL, current_date, current_date - 1, 'SUL2E45', 3001, 400, 'KG', 'P', NULL),
       (21, 2, 20, 1, NULL, current_date, current_date - 1, 'SUL2E45', 3001, 100, 'KG', 'P', NULL)
ON CONFLICT (id_ordem_producao) DO UPDATE SET data = current_date, data_abate = EXCLUDED.data_abate,
                                              situacao = EXCLUDED.situacao;

-- The filial's orders: 20 for this machine's terminal, 21 for another.
DELETE FROM quelt_pcp.ordem_producao_terminal WHERE id_ordem_producao IN (1, 2, 4, 5, 20, 21);
INSERT INTO quelt_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
VALUES (1, 1), (2, 1), (4, 2), (5, 1), (20, 3), (21, 2);

-- Weighings: kilos on the KG orders, pieces on the UN ones; the filial
-- weighed at its own site and at the other one (left out of its count).
INSERT INTO quelt_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_local_producao, data_movimento)
VALUES (95001, 1, 10.5, NULL, localtimestamp(0) - interval '2 hours'),
       (95002, 1, 12, NULL, localtimestamp(0) - interval '1 hour'),
       (95003, 3, 61.2, NULL, localtimestamp(0) - interval '5 hours'),
       (95004, 3, 58.9, NULL, localtimestamp(0) - interval '4 hours'),
       (95005, 4, 9.1, NULL, localtimestamp(0) - interval '50 minutes'),
       (95006, 4, 8.7, NULL, localtimestamp(0) - interval '40 minutes'),
       (95007, 4, 9.4, NULL, localtimestamp(0) - interval '30 minutes'),
       (95010, 10, 5.0, NULL, localtimestamp(0) - interval '3 hours'),
       (95011, 10, 5.1, NULL, localtimestamp(0) - interval '2 hours'),
       (95012, 10, 4.9, NULL, localtimestamp(0) - interval '1 hour'),
       (95013, 11, 25.3, NULL, localtimestamp(0) - interval '1 hour'),
       (95020, 20, 22.4, 2, localtimestamp(0) - interval '1 hour'),
       (95021, 20, 19.6, 3, localtimestamp(0) - interval '30 minutes')
ON CONFLICT (id_pesagem_desossa) DO UPDATE SET data_movimento = EXCLUDED.data_movimento;
