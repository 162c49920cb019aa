<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>InputForm</name>
    <message>
        <source>Parameter Eksekusi</source>
        <translation>Run Parameters</translation>
    </message>
    <message>
        <source>Metode dan fungsi</source>
        <translation>Method and function</translation>
    </message>
    <message>
        <source>Metode :</source>
        <translation>Method :</translation>
    </message>
    <message>
        <source>Pilih metode yang akan digunakan</source>
        <translation>Choose the method to use</translation>
    </message>
    <message>
        <source>Bagidua</source>
        <translation>Bisection</translation>
    </message>
    <message>
        <source>Regula Falsi</source>
        <translation>Regula Falsi</translation>
    </message>
    <message>
        <source>Modifikasi Regula Falsi</source>
        <translation>Modified Regula Falsi</translation>
    </message>
    <message>
        <source>Lelaran Langsung</source>
        <translation>Fixed-Point Iteration</translation>
    </message>
    <message>
        <source>Newton-Raphson</source>
        <translation>Newton-Raphson</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secant</translation>
    </message>
    <message>
        <source>Berurutan</source>
        <translation>Sequential</translation>
    </message>
    <message>
        <source>Semua</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>Fungsi : f(x) =</source>
        <translation>Function : f(x) =</translation>
    </message>
    <message>
        <source>Pilih fungsi yang akan diselesaikan.</source>
        <translation>Choose the function to solve.</translation>
    </message>
    <message>
        <source>x[r+1] =</source>
        <translation>x[r+1] =</translation>
    </message>
    <message>
        <source>Pilih prosedur Iterasi yang akan diselesaikan.</source>
        <translation>Choose the iteration procedure to use.</translation>
    </message>
    <message>
        <source>Kondisi berhenti</source>
        <translation>Stopping condition</translation>
    </message>
    <message>
        <source>Batas Galat : </source>
        <translation>Error Bounds : </translation>
    </message>
    <message>
        <source>Mutlak E1=</source>
        <translation>Absolute E1=</translation>
    </message>
    <message>
        <source>0.000001</source>
        <translation>0.000001</translation>
    </message>
    <message>
        <source>Relatif E2=</source>
        <translation>Relative E2=</translation>
    </message>
    <message>
        <source>Jumlah Lelaran : N = </source>
        <translation>Iterations : N = </translation>
    </message>
    <message>
        <source>Tebakan Awal</source>
        <translation>Initial Guesses</translation>
    </message>
    <message>
        <source>a0 = </source>
        <translation>a0 = </translation>
    </message>
    <message>
        <source>0.50</source>
        <translation>0.50</translation>
    </message>
    <message>
        <source>b0 = </source>
        <translation>b0 = </translation>
    </message>
    <message>
        <source>4.00</source>
        <translation>4.00</translation>
    </message>
    <message>
        <source>x_1=</source>
        <translation>x_1=</translation>
    </message>
    <message>
        <source>x0=</source>
        <translation>x0=</translation>
    </message>
    <message>
        <source>Selang akar...</source>
        <translation>Root interval...</translation>
    </message>
    <message>
        <source>Pilihan</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Terus</source>
        <translation>C&amp;ontinue</translation>
    </message>
    <message>
        <source>f&apos;(x) =</source>
        <translation>f&apos;(x) =</translation>
    </message>
    <message>
        <source>Turunan f(x), dihitung program; atau f&apos;(x) yang Anda ketik sendiri</source>
        <translation>The derivative of f(x), computed by the program; or the f&apos;(x) you type yourself</translation>
    </message>
    <message>
        <source>&amp;Ketik f&apos;(x)</source>
        <translation>&amp;Type f&apos;(x)</translation>
    </message>
    <message>
        <source>Ketik f&apos;(x) sendiri; program membandingkannya dengan turunan f(x)</source>
        <translation>Type f&apos;(x) yourself; the program compares it with the derivative of f(x)</translation>
    </message>
    <message>
        <source>Kemiringan g(x) di x0: lelaran x = g(x) mendekati akar bila nilainya kurang dari 1</source>
        <translation>The slope of g(x) at x0: the iteration x = g(x) approaches the root when it is less than 1</translation>
    </message>
</context>
<context>
    <name>OptionForm</name>
    <message>
        <source>Pilihan</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Visualisasi</source>
        <translation>Visualization</translation>
    </message>
    <message>
        <source>Titik tengah jendela :</source>
        <translation>Window center :</translation>
    </message>
    <message>
        <source>Skala :</source>
        <translation>Scale :</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>y = </source>
        <translation>y = </translation>
    </message>
    <message>
        <source>Tabel</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Format Angka :</source>
        <translation>Number Format :</translation>
    </message>
    <message>
        <source>Jumlah angka  = </source>
        <translation>Digits  = </translation>
    </message>
    <message>
        <source>Angka desimal =</source>
        <translation>Decimals =</translation>
    </message>
    <message>
        <source>Kecepatan :</source>
        <translation>Speed :</translation>
    </message>
    <message>
        <source>Waktu jeda relatif :</source>
        <translation>Relative pause :</translation>
    </message>
    <message>
        <source>Penelusuran Akar</source>
        <translation>Root Search</translation>
    </message>
    <message>
        <source>Selang :</source>
        <translation>Step :</translation>
    </message>
    <message>
        <source>0.01</source>
        <translation>0.01</translation>
    </message>
    <message>
        <source>&amp;Batal</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Selesai</source>
        <translation>&amp;Done</translation>
    </message>
</context>
<context>
    <name>veldar::GridView</name>
    <message>
        <source>Salin</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Salin Tabel</source>
        <translation>Copy Table</translation>
    </message>
    <message>
        <source>Simpan sebagai CSV...</source>
        <translation>Save as CSV...</translation>
    </message>
    <message>
        <source>Cetak...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Simpan sebagai PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>CSV (pemisah koma, titik desimal) (*.csv)</source>
        <translation>CSV (comma separator, decimal point) (*.csv)</translation>
    </message>
    <message>
        <source>CSV Indonesia (pemisah titik koma, koma desimal) (*.csv)</source>
        <translation>Indonesian CSV (semicolon separator, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <source>Simpan Tabel</source>
        <translation>Save Table</translation>
    </message>
    <message>
        <source>Simpan PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Tabel tidak dapat disimpan ke %1 : %2</source>
        <translation>The table could not be saved to %1 : %2</translation>
    </message>
</context>
<context>
    <name>veldar::Settings</name>
    <message>
        <source>Pengaturan di %1 tidak dapat dibaca; dipakai pengaturan awal.</source>
        <translation>The settings in %1 cannot be read; the defaults are used.</translation>
    </message>
    <message>
        <source>Pengaturan di %1 rusak; dipakai pengaturan awal.</source>
        <translation>The settings in %1 are damaged; the defaults are used.</translation>
    </message>
    <message>
        <source>Pengaturan di %1 rusak; dipakai pengaturan awal (yang lama disimpan sebagai %2).</source>
        <translation>The settings in %1 are damaged; the defaults are used (the damaged file is kept as %2).</translation>
    </message>
    <message>
        <source>Sebagian pengaturan di %1 tidak terbaca; dipakai nilai awalnya.</source>
        <translation>Some settings in %1 could not be read; their defaults are used.</translation>
    </message>
</context>
<context>
    <name>veldar::SharedTexts</name>
    <message>
        <source>&amp;Tutup</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Informasi</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Peringatan</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Kesalahan</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Simpan Gambar</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Gambar PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Gambar tidak dapat disimpan ke %1 : %2</source>
        <translation>The picture could not be saved to %1 : %2</translation>
    </message>
    <message>
        <source>Simpan Gambar...</source>
        <translation>Save Picture...</translation>
    </message>
    <message>
        <source>Simpan Gambar 2×...</source>
        <translation>Save Picture 2×...</translation>
    </message>
    <message>
        <source>Salin Gambar</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Cetak Tabel</source>
        <translation>Print Table</translation>
    </message>
    <message>
        <source>f(x) = %1    g(x) = %2    Metode : %3</source>
        <translation>f(x) = %1    g(x) = %2    Method : %3</translation>
    </message>
    <message>
        <source>f(x) = %1    Metode : %2</source>
        <translation>f(x) = %1    Method : %2</translation>
    </message>
</context>
<context>
    <name>veldar::TAboutBox</name>
    <message>
        <source>Tentang Program</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>Visualisasi Metode Numerik untuk Akar Persamaan f(x) = 0</source>
        <translation>Visualization of Numerical Methods for the Roots of f(x) = 0</translation>
    </message>
    <message>
        <source>Program ajar VELDAR</source>
        <translation>VELDAR teaching program</translation>
    </message>
    <message>
        <source>Versi %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>veldar::TApreForm</name>
    <message>
        <source>File %1 bukan gambar yang dapat dibaca !</source>
        <translation>The file %1 is not a picture that can be read !</translation>
    </message>
    <message>
        <source>Apresiasi KUVO</source>
        <translation>KUVO Slideshow</translation>
    </message>
    <message>
        <source>Me&amp;nerus</source>
        <translation>Auto &amp;Play</translation>
    </message>
    <message>
        <source>Si&amp;nambung</source>
        <translation>Auto &amp;Play</translation>
    </message>
    <message>
        <source>Jalur direktori %1 atau file %2 tidak ditemukan !</source>
        <translation>Folder path %1 or file %2 not found !</translation>
    </message>
    <message>
        <source>Direktori atau file %1 tidak ditemukan !</source>
        <translation>Folder or file %1 not found !</translation>
    </message>
    <message>
        <source> he&amp;ntikan</source>
        <translation> &amp;Stop</translation>
    </message>
    <message>
        <source>Slide berikutnya</source>
        <translation>Next slide</translation>
    </message>
    <message>
        <source>Slide sebelumnya</source>
        <translation>Previous slide</translation>
    </message>
</context>
<context>
    <name>veldar::TChartForm</name>
    <message>
        <source>Kemangkusan antar Metode</source>
        <translation>Efficiency of the Methods</translation>
    </message>
    <message>
        <source>Diagram Galat</source>
        <translation>Error Diagram</translation>
    </message>
    <message>
        <source>Gmutlak</source>
        <translation>Abs. error</translation>
    </message>
    <message>
        <source>GRelatif</source>
        <translation>Rel. error</translation>
    </message>
    <message>
        <source>Jenis Metode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Besar Galat</source>
        <translation>Size of the error</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>1:Bagidua</source>
        <translation>1:Bisection</translation>
    </message>
    <message>
        <source>2:RegulaFalsi</source>
        <translation>2:Regula Falsi</translation>
    </message>
    <message>
        <source>3:Regula Falsi</source>
        <translation>3:Modified</translation>
    </message>
    <message>
        <source>Termodifikasi</source>
        <translation>Regula Falsi</translation>
    </message>
    <message>
        <source>4:Lelaran Langsung</source>
        <translation>4:Fixed-Point</translation>
    </message>
    <message>
        <source>5:Newton-Raphson</source>
        <translation>5:Newton-Raphson</translation>
    </message>
    <message>
        <source>6:Secant</source>
        <translation>6:Secant</translation>
    </message>
</context>
<context>
    <name>veldar::TConvergenceForm</name>
    <message>
        <source>Untuk metode tertutup (Bagidua, Regula Falsi, Modifikasi Regula Falsi) GMutlak di tabel adalah lebar selang |a[r] - b[r]|, yang tidak digambar di sini: grafik ini menggambar perubahan titik |c[r] - c[r-1]|.</source>
        <translation>For the bracketing methods (Bisection, Regula Falsi, Modified Regula Falsi) the table&apos;s absolute error is the width of the interval |a[r] - b[r]|, which is not drawn here: this chart draws the change of the point |c[r] - c[r-1]|.</translation>
    </message>
    <message>
        <source>Grafik Konvergensi</source>
        <translation>Convergence Chart</translation>
    </message>
    <message>
        <source>Galat Mutlak</source>
        <translation>Absolute Error</translation>
    </message>
    <message>
        <source>Galat Relatif</source>
        <translation>Relative Error</translation>
    </message>
    <message>
        <source>Metode</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Lelaran</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Titik f</source>
        <translation>f values</translation>
    </message>
    <message>
        <source>Orde p</source>
        <translation>Order p</translation>
    </message>
    <message>
        <source>Lelaran r</source>
        <translation>Iteration r</translation>
    </message>
    <message>
        <source>Berhenti</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Ringkasan per metode</source>
        <translation>Summary by method</translation>
    </message>
</context>
<context>
    <name>veldar::TGraphForm</name>
    <message>
        <source>Selang dipilih</source>
        <translation>Chosen interval</translation>
    </message>
    <message>
        <source>Keadaan awal : x0 adalah tebakan awal</source>
        <translation>Initial state : x0 is the initial guess</translation>
    </message>
    <message>
        <source>Keadaan awal : x_1 dan x0 adalah tebakan awal</source>
        <translation>Initial state : x_1 and x0 are the initial guesses</translation>
    </message>
    <message>
        <source>fungsi f(x) = ..</source>
        <translation>function f(x) = ..</translation>
    </message>
</context>
<context>
    <name>veldar::THelpForm</name>
    <message>
        <source>Halaman %1 tidak ditemukan !</source>
        <translation>Page %1 not found !</translation>
    </message>
    <message>
        <source>Materi Ajar VELDAR</source>
        <translation>VELDAR Course Book</translation>
    </message>
    <message>
        <source>Buku materi tidak ditemukan di folder %1 !</source>
        <translation>The course book was not found in the folder %1 !</translation>
    </message>
    <message>
        <source>Navigasi</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Daftar Isi</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Halaman daftar isi (Alt+Home)</source>
        <translation>Contents page (Alt+Home)</translation>
    </message>
    <message>
        <source>Kembali</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Halaman sebelumnya (Alt+Kiri)</source>
        <translation>Previous page (Alt+Left)</translation>
    </message>
    <message>
        <source>Maju</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Halaman berikutnya (Alt+Kanan)</source>
        <translation>Next page (Alt+Right)</translation>
    </message>
    <message>
        <source>Cari</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cari di halaman ini (Ctrl+F)</source>
        <translation>Find in this page (Ctrl+F)</translation>
    </message>
    <message>
        <source>Perbesar huruf (Ctrl++)</source>
        <translation>Larger text (Ctrl++)</translation>
    </message>
    <message>
        <source>Perkecil huruf (Ctrl+-)</source>
        <translation>Smaller text (Ctrl+-)</translation>
    </message>
    <message>
        <source>Teks yang dicari</source>
        <translation>Text to find</translation>
    </message>
    <message>
        <source>Cari:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Sebelumnya</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Berikutnya</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Tautan ke luar buku tidak dibuka: %1</source>
        <translation>A link out of the book is not opened: %1</translation>
    </message>
    <message>
        <source>Tidak ditemukan</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Daftar halaman</source>
        <translation>Page list</translation>
    </message>
    <message>
        <source>Perbesar huruf</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>Perkecil huruf</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>Tutup pencarian</source>
        <translation>Close the search</translation>
    </message>
</context>
<context>
    <name>veldar::TInputForm</name>
    <message>
        <source>&amp;Hapus dari daftar</source>
        <translation>&amp;Remove from the list</translation>
    </message>
</context>
<context>
    <name>veldar::TMainForm</name>
    <message>
        <source>He&amp;ntikan</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>La&amp;njutkan</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <source>Skala jendela Visualisasi</source>
        <translation>Scale of the visualization window</translation>
    </message>
    <message>
        <source>&amp;Apresiasi </source>
        <translation>&amp;Slideshow </translation>
    </message>
    <message>
        <source> &amp;Tutorial </source>
        <translation> &amp;Tutorial </translation>
    </message>
    <message>
        <source>&amp;Presentasi</source>
        <translation>&amp;Course Book</translation>
    </message>
    <message>
        <source>&amp;Daftar Acuan</source>
        <translation>&amp;References</translation>
    </message>
    <message>
        <source> &amp;Visualisasi</source>
        <translation> &amp;Visualization</translation>
    </message>
    <message>
        <source>&amp;Parameter...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>M&amp;ulai</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Satu Lan&amp;gkah</source>
        <translation>Single S&amp;tep</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>Tabel &amp;Lelaran</source>
        <translation>&amp;Iteration Table</translation>
    </message>
    <message>
        <source>&amp;Tutup Semua Jendela</source>
        <translation>&amp;Close All Windows</translation>
    </message>
    <message>
        <source>Tampilan Pro&amp;yektor</source>
        <translation>Pro&amp;jector View</translation>
    </message>
    <message>
        <source>Grafik &amp;Konvergensi</source>
        <translation>Con&amp;vergence Chart</translation>
    </message>
    <message>
        <source> &amp;Program</source>
        <translation> &amp;Program</translation>
    </message>
    <message>
        <source>&amp;Tentang</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Keluar</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Presentasikan Materi ajar KUVO</source>
        <translation>Present the KUVO course material</translation>
    </message>
    <message>
        <source>Jalankan Visualisasi</source>
        <translation>Run the visualization</translation>
    </message>
    <message>
        <source>Hentikan Visualisasi</source>
        <translation>Pause the visualization</translation>
    </message>
    <message>
        <source>Jalankan satu lelaran</source>
        <translation>Run one iteration</translation>
    </message>
    <message>
        <source>Reset Visualisasi</source>
        <translation>Reset the visualization</translation>
    </message>
    <message>
        <source>Tamilkan/Sembunyikan Tabel Lelaran</source>
        <translation>Show/Hide the Iteration Table</translation>
    </message>
    <message>
        <source>Proses lelaran dihentikan</source>
        <translation>The iteration is paused</translation>
    </message>
    <message>
        <source>Tekan F3 untuk memilih metode dan fungsi,
lalu F9 untuk memulai visualisasi.
F1 membuka buku materi.</source>
        <translation>Press F3 to choose a method and a function,
then F9 to start the visualization.
F1 opens the course book.</translation>
    </message>
    <message>
        <source>&amp;Bantuan</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>P&amp;ilihan...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Kembalikan Pengaturan Awal</source>
        <translation>&amp;Restore Default Settings</translation>
    </message>
    <message>
        <source>Semua pengaturan kembali ke nilai awalnya.</source>
        <translation>Every setting is back at its default.</translation>
    </message>
    <message>
        <source>Presentasi</source>
        <translation>Course Book</translation>
    </message>
    <message>
        <source>Mulai</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Hentikan</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Satu Langkah</source>
        <translation>Single Step</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Tabel Lelaran</source>
        <translation>Iteration Table</translation>
    </message>
    <message>
        <source>Skala x</source>
        <translation>x scale</translation>
    </message>
    <message>
        <source>Skala y</source>
        <translation>y scale</translation>
    </message>
    <message>
        <source>Bahasa / Language</source>
        <translation>Bahasa / Language</translation>
    </message>
    <message>
        <source>Bahasa Indonesia</source>
        <translation>Bahasa Indonesia</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Teks visualisasi yang sedang berjalan berganti bahasa pada visualisasi berikutnya.</source>
        <translation>The texts of the visualization under way change language with the next one.</translation>
    </message>
    <message>
        <source>&amp;Sesuaikan Tampilan</source>
        <translation>&amp;Fit the View</translation>
    </message>
    <message>
        <source>&amp;Mundur Satu Langkah</source>
        <translation>Step &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Latihan</source>
        <translation>Pr&amp;actice</translation>
    </message>
    <message>
        <source>&amp;Cetak Lembar Kerja...</source>
        <translation>Print &amp;Worksheet...</translation>
    </message>
    <message>
        <source>Mundur Satu Langkah</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Kembali satu lelaran</source>
        <translation>Back one iteration</translation>
    </message>
    <message>
        <source>Benar</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Jawaban: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <source>Belum tepat, coba lagi</source>
        <translation>Not quite, try again</translation>
    </message>
    <message>
        <source>Petunjuk: %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <source>Tulislah sebuah bilangan</source>
        <translation>Write a number</translation>
    </message>
    <message>
        <source>Setengah selang yang dipilih:</source>
        <translation>The half interval chosen:</translation>
    </message>
    <message>
        <source>Skor Latihan</source>
        <translation>Practice Score</translation>
    </message>
    <message>
        <source>Nilai baru: %1 dari %2 benar</source>
        <translation>New value: %1 of %2 right</translation>
    </message>
    <message>
        <source>Setengah selang: %1 dari %2 benar</source>
        <translation>Half interval: %1 of %2 right</translation>
    </message>
    <message>
        <source>Lembar kerja tidak dibuat: run ini berhenti karena kesalahan</source>
        <translation>No worksheet made: this run stops with an error</translation>
    </message>
    <message>
        <source>Lembar kerja tidak dapat dibuat: %1</source>
        <translation>The worksheet cannot be made: %1</translation>
    </message>
    <message>
        <source>Simpan Lembar Kerja</source>
        <translation>Save Worksheet</translation>
    </message>
    <message>
        <source>Dokumen PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Lembar kerja tidak dapat disimpan ke %1 : %2</source>
        <translation>The worksheet cannot be saved to %1 : %2</translation>
    </message>
</context>
<context>
    <name>veldar::TReferensi</name>
    <message>
        <source>1. Applied Numerical Analysis</source>
        <translation>1. Applied Numerical Analysis</translation>
    </message>
    <message>
        <source>2. Applied Numerical Methods in C</source>
        <translation>2. Applied Numerical Methods in C</translation>
    </message>
    <message>
        <source>3. Dasar-dasar Analisis Numerik</source>
        <translation>3. Foundations of Numerical Analysis (in Indonesian)</translation>
    </message>
    <message>
        <source>4. Metode Numerik, Jilid 1.</source>
        <translation>4. Numerical Methods, Volume 1 (in Indonesian)</translation>
    </message>
    <message>
        <source>5. Numerical Methods</source>
        <translation>5. Numerical Methods</translation>
    </message>
    <message>
        <source>Daftar Buku Acuan Kuliah</source>
        <translation>Reference Books of the Course</translation>
    </message>
    <message>
        <source>Curtis F. Gerald dan Patrick O. Wheatley, edisi ke-5,
Addison-Wesley, Reading, Massachusetts, 1994</source>
        <translation>Curtis F. Gerald and Patrick O. Wheatley, 5th edition,
Addison-Wesley, Reading, Massachusetts, 1994</translation>
    </message>
    <message>
        <source>Shoichiro Nakamura, edisi pertama,
Prentice Hall, Englewood Cliffs, New Jersey, 1993</source>
        <translation>Shoichiro Nakamura, first edition,
Prentice Hall, Englewood Cliffs, New Jersey, 1993</translation>
    </message>
    <message>
        <source>S. D. Conte dan Carl de Boor, terjemahan dari Elementary Numerical Analysis:
An Algorithmic Approach, edisi ke-3 (McGraw-Hill, New York, 1980)</source>
        <translation>S. D. Conte and Carl de Boor, translated from Elementary Numerical Analysis:
An Algorithmic Approach, 3rd edition (McGraw-Hill, New York, 1980)</translation>
    </message>
    <message>
        <source>Steven C. Chapra dan Raymond P. Canale, terjemahan dari
Numerical Methods for Engineers (McGraw-Hill, New York)</source>
        <translation>Steven C. Chapra and Raymond P. Canale, translated from
Numerical Methods for Engineers (McGraw-Hill, New York)</translation>
    </message>
    <message>
        <source>Germund Dahlquist dan Åke Björck, terjemahan Ned Anderson,
Prentice-Hall, Englewood Cliffs, New Jersey, 1974</source>
        <translation>Germund Dahlquist and Åke Björck, translated by Ned Anderson,
Prentice-Hall, Englewood Cliffs, New Jersey, 1974</translation>
    </message>
</context>
<context>
    <name>veldar::TSamplingForm</name>
    <message>
        <source>Sampling</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Daftar tanda f(x)</source>
        <translation>Signs of f(x)</translation>
    </message>
</context>
<context>
    <name>veldar::TTable6Form</name>
    <message>
        <source>Tabel Perbandingan</source>
        <translation>Comparison Table</translation>
    </message>
</context>
<context>
    <name>veldar::TTableForm</name>
    <message>
        <source>Tabel Lelaran</source>
        <translation>Iteration Table</translation>
    </message>
    <message>
        <source>&amp;Format Angka</source>
        <translation>&amp;Number Format</translation>
    </message>
    <message>
        <source>&amp;Minimasi</source>
        <translation>&amp;Minimize</translation>
    </message>
</context>
</TS>
