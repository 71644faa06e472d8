-- The demo terminal's scales: a serial scale on the pseudo-terminal the
-- scale simulator makes (scripts/run starts tools/scale_simulator --pty on
-- the path in the setting quelt.demo_scale_port, else /tmp/quelt-scale), in
-- the simulator's default layout (STX, S/M at 2, weight at 3..8 with 3
-- decimals, CR), and a second scale item on the simulator's TCP port 4001.
-- They belong to this machine's terminal row (010_company_line_plan.sql).
INSERT INTO quelt_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso)
VALUES (9001, 'Simulador', 'G', 0)
ON CONFLICT (id_balanca) DO NOTHING;

UPDATE quelt_pcp.parametro_balanca
   SET balanca = 'Simulador',
       porta = coalesce(nullif(current_setting('quelt.demo_scale_port', true), ''), '/tmp/quelt-scale'),
       bits_segundos = 9600, bits_dados = 8, bits_parada = 1, paridade = 'Nenhum', controle_fluxo = 'Nenhum',
       caracter_estab = 'S', posicoes_estab = 2, posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3,
       utiliza_estabilizacao_balanca = 1, utiliza_estabilizacao_balancao = 1, quantidade_verificacao_peso = 3,
       inicio_string = 2, fim_string = 13, tipo_leitor = 'L', string_fim_leitor = E'\r',
       usa_spool_impressao_etiqueta = 0, terminal_sem_porta_serial = 0
 WHERE id_parametro_balanca = 1;

INSERT INTO quelt_pcp.parametro_balanca_item (
    id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, comunicacao, ip, ip_porta,
    detectar_porta_serial, protocolo_captura_peso, porta)
VALUES (9001, 1, 9001, 1, 'S', NULL, NULL, 0, 0,
        coalesce(nullif(current_setting('quelt.demo_scale_port', true), ''), '/tmp/quelt-scale')),
       (9002, 1, 9001, 0, 'I', '127.0.0.1', 4001, 0, 0, NULL)
ON CONFLICT (id_parametro_balanca_item) DO UPDATE SET porta = EXCLUDED.porta;
